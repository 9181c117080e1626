// ZoneFixture: a field scene for the zone kinds' tests, with the shipped texts and help rows read afresh and the master tables empty.
#pragma once

#include "core/resources/SystemTextExt.h"
#include "field/Zone.h"
#include "master/Master.h"
#include "testing/FieldFixture.h"

namespace kingdom::testing {

class ZoneFixture : public FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        SystemTextExt::ClearCache();
        Zone::ResetHelpTable();
        Master::Initialize();
    }
    void TearDown() override
    {
        Master::Initialize();
        FieldFixture::TearDown();
    }
};

} // namespace kingdom::testing
