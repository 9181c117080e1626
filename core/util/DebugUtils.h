// DebugUtils: the diagnostics facade, silent in the shipped program; a failed Assert is reported.
#pragma once

#include <string_view>

namespace kingdom {

class DebugUtils {
public:
    // Output and break operations do nothing: the game's own diagnostics go to the engine debug
    // log directly.
    static void Log(std::string_view log) { (void)log; }
    static void LogWarning(std::string_view log) { (void)log; }
    static void LogError(std::string_view log) { (void)log; }
    static void EditorLog(std::string_view log) { (void)log; }
    static void EditorLogWarning(std::string_view log) { (void)log; }
    static void EditorLogError(std::string_view log) { (void)log; }
    static void Break() {}
    static bool IsEnable() { return false; }

    // A false condition is a general failure. No exception may leave the subsystem, so it is
    // written to the engine debug log as an error; a debug build then aborts so that the fault
    // is seen where it happens, while a release build carries on.
    static void Assert(bool condition)
    {
        if (!condition) {
            AssertFailed();
        }
    }

private:
    static void AssertFailed();
};

} // namespace kingdom
