// WorldLink: the world registry's members that the server conversation calls, reached once the registry has them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/http/RequestParams.h"
#include "world/WorldData.h"

namespace kingdom::world_link {

// Each call forwards to the WorldData member of the same name when WorldData declares it; until
// then it does what the registry does without that state (no app version, no account).
template <class W = WorldData>
std::optional<std::string> AppVersion()
{
    if constexpr (requires { W::AppVersion(); }) {
        return std::optional<std::string>(W::AppVersion());
    } else {
        return std::nullopt;
    }
}

template <class W = WorldData>
void SetIsPending(bool value)
{
    if constexpr (requires { W::SetIsPending(value); }) {
        W::SetIsPending(value);
    }
}

template <class W = WorldData>
void UpdateSkipEnviron(const std::optional<std::string>& begTime, int32_t leftCount)
{
    if constexpr (requires { W::UpdateSkipEnviron(begTime, leftCount); }) {
        W::UpdateSkipEnviron(begTime, leftCount);
    }
}

// Without the registry's account: the user info pair only.
RequestParams MakeSkipParamWithoutAccount();

template <class W = WorldData>
RequestParams MakeSkipParam()
{
    if constexpr (requires { W::MakeSkipParam(); }) {
        return W::MakeSkipParam();
    } else {
        return MakeSkipParamWithoutAccount();
    }
}

template <class W = WorldData>
bool SaveAccount(const std::string& name, const std::string& pass, int32_t left,
                 const std::optional<std::string>& nickname, bool isStaff, const std::optional<std::string>& begSkip)
{
    if constexpr (requires { W::SaveAccount(name, pass, left, nickname, isStaff, begSkip); }) {
        return W::SaveAccount(name, pass, left, nickname, isStaff, begSkip);
    } else {
        return false;
    }
}

template <class W = WorldData>
void InitBoostCom(const std::optional<std::string>& text)
{
    if constexpr (requires { W::InitBoostCom(text); }) {
        W::InitBoostCom(text);
    }
}

template <class W = WorldData>
void UpdateBoostCom(const std::optional<std::string>& text)
{
    if constexpr (requires { W::UpdateBoostCom(text); }) {
        W::UpdateBoostCom(text);
    }
}

template <class W = WorldData>
std::optional<std::string> MyAccountName()
{
    if constexpr (requires { W::MyAccountName(); }) {
        return std::optional<std::string>(W::MyAccountName());
    } else {
        return std::nullopt;
    }
}

// True once WorldData holds the account members (tests of the account flow need them).
template <class W = WorldData>
constexpr bool HasAccount()
{
    return requires { W::MakeSkipParam(); } && requires { W::LoadLocalAccount(); };
}

} // namespace kingdom::world_link
