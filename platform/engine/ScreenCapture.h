// ScreenCapture: the headless screen's last drawn frame as 8-bit RGB pixels, taken at the end of an overlay pass on request.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The headless screen holds only what the overlay pass draws: a requested frame is the screen's
// size in black with the pass's draws laid over it in their order (each texture stretched over its
// rectangle, nearest texel, tinted and blended by its alpha). It is taken while the pass's textures
// are still alive.
class ScreenCapture {
public:
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgb; // rows from the top, 3 bytes (R, G, B) a pixel
    };

    // The frame being drawn now is taken at the end of this frame's overlay pass.
    static void Request();
    static bool IsRequested() { return requested; }
    // The taken frame, which is forgotten; a black frame of the screen's size when none was taken.
    static Frame ReadFrame();
    // PNG of the frame (RGB, 8 bits a channel); empty for an empty frame or when encoding fails.
    static std::vector<uint8_t> EncodeToPNG(const Frame& frame);

    // Called by the runtime at the end of every overlay pass.
    static void OnOverlayPassEnd();
    static void Reset();

private:
    static inline bool requested = false;
    static inline bool taken = false;
};

} // namespace engine
