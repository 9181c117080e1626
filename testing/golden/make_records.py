#!/usr/bin/env python3
# Writes the golden record files of this folder from the record layout, independently of the C++ writer.
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def u8(v): return struct.pack('<B', v)
def i8(v): return struct.pack('<b', v)
def u16(v): return struct.pack('<H', v)
def i16(v): return struct.pack('<h', v)
def u32(v): return struct.pack('<I', v)
def i32(v): return struct.pack('<i', v)
def i64(v): return struct.pack('<q', v)
def f32(v): return struct.pack('<f', v)
def f64(v): return struct.pack('<d', v)


def text(s):
    if not s:
        return u8(0)
    b = s.encode('utf-8')
    assert 1 <= len(b) <= 255
    return u8(1) + u8(len(b)) + b


def values():
    out = b''
    out += text('abc')                      # text
    out += i32(1) + i32(-2)                 # int
    out += u16(300)                         # ushort
    out += u8(1)                            # bool true
    out += u8(1) + u32(5)                   # citizen reference 5
    out += u8(0)                            # absent citizen reference
    out += u8(1) + u16(0)                   # empty dictionary
    out += u8(0)                            # null dictionary
    out += u16(0)                           # null uint array
    out += u16(0)                           # empty uint array
    out += u8(1) + u16(2) + u32(5) + u32(0) # list of citizens: 5 and a null entry
    out += text('k' * 255)                  # longest text
    out += text('K\u00f6nigin \u738b\u5983')  # multi-byte text
    out += f32(1.5) + f64(-0.5) + i64(-2) + i8(-1) + i16(-300)
    out += u8(1) + u16(2) + u32(9) + i32(-1) + u32(2) + i32(3)  # dictionary 9:-1, 2:3
    out += u8(1) + u16(2) + u8(1) + u32(7) + u8(0)          # list of references: 7, absent
    out += u8(1) + u16(2) + text('a') + text('')           # list of texts
    out += u32(700) + i32(-3)               # item stack
    out += text('2019-12-24 09:05:07')      # date and time
    out += u16(2) + i32(-1) + i32(2)        # int array
    out += u8(1) + u16(1) + u16(300)        # list of ushort
    return out


def nested():
    out = b''
    out += u8(1) + u8(7) + u8(1) + u8(9)            # job title: chairperson, once knight captain
    out += u8(0)                                     # no job title
    out += u8(1) + u32(5001)                         # costume item 5001
    out += u8(1) + u8(2) + u8(1) + u32(2401) + u8(4) + u32(3000)  # glasses 2401, head 3000
    out += u8(1) + u8(0)                             # no accessories worn
    out += u8(1) + u8(3) + u8(0) + u8(2) + u8(5)     # personality ranks 3, 0, 2; flags 5
    out += u8(1) + u8(2) + u8(5)                     # talents 2 and 5
    out += u8(1) + i32(((192 * 30 + 2) * 4 + 0) * 4 + 0) + f32(12.5)  # game date year 192 day 2
    out += u8(0)                                     # no game date
    return out


def main():
    for name, data in (('record_values.bin', values()), ('record_nested.bin', nested())):
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
