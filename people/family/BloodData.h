// BloodData: the kinship relation of two persons worked out from households and profiles, and the lover and marriage eligibility tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

class HumanData;

// A static rule set: nothing is stored but the cache of the relation labels. GetRelation(me, you)
// always names what you is to me (Mother: you is the mother of me).
class BloodData {
public:
    // 1..23 close kin, 24..31 and 48..50 far kin, 32..47 in-laws, 51..53 the person and the
    // spouse, 54..60 living relations that are not kinship. Parents, Child, NieceInLaw,
    // NephewInLaw, 44..47 and Others are labels only: the search never gives them.
#define KINGDOM_BLOOD_RELATION(X)                                                                    \
    X(Unknown, 0) X(Mother, 1) X(Father, 2) X(Parents, 3) X(Daughter, 4) X(Son, 5) X(Child, 6)         \
    X(GrandMother, 7) X(GrandFather, 8) X(OldestSister, 9) X(OldestBrother, 10) X(LittleSister, 11)    \
    X(LittleBrother, 12) X(GrandDaughter, 13) X(GrandSon, 14) X(GreatGrandMother, 15)                  \
    X(GreatGrandFather, 16) X(ElderAunt, 17) X(ElderUncle, 18) X(LittleAunt, 19) X(LittleUncle, 20)    \
    X(Niece, 21) X(Nephew, 22) X(GreatGrandChild, 23) X(Great2GrandMother, 24)                         \
    X(Great2GrandFather, 25) X(FemaleCousin, 26) X(MaleCousin, 27) X(GrandNiece, 28)                   \
    X(Great2GrandChild, 29) X(GreatAunt, 30) X(GreatUncle, 31) X(BigSisterInLaw, 32)                   \
    X(BigBrotherInLaw, 33) X(LittleSisterInLaw, 34) X(LittleBrotherInLaw, 35) X(AuntInLaw, 36)         \
    X(UncleInLaw, 37) X(NieceInLaw, 38) X(NephewInLaw, 39) X(MotherInLaw, 40) X(FatherInLaw, 41)       \
    X(DaughterInLaw, 42) X(SonInLaw, 43) X(BigSisterHusbandInLaw, 44) X(BigBrotherWifeInLaw, 45)       \
    X(LittleSisterHusbandInLaw, 46) X(LittleBrotherWifeInLaw, 47) X(Ancestor, 48) X(Descendant, 49)    \
    X(Relatives, 50) X(Me, 51) X(Wife, 52) X(Husband, 53) X(Fiance, 54) X(Lover, 55) X(BestFriend, 56) \
    X(Rival, 57) X(GoodFriend, 58) X(Friends, 59) X(Acquaintance, 60) X(Others, 61)
    KINGDOM_ENUM_IN_CLASS(Relation, int32_t, KINGDOM_BLOOD_RELATION)
#undef KINGDOM_BLOOD_RELATION

    static constexpr int32_t RelationCount = 62;

    // One person as the search carries it: the id, the slot in the current household (Limit when
    // the household is missing or does not hold the person) and the profile (null when unknown).
    struct familyInfo {
        uint32_t who = 0;
        FamilyData::FamilyIndex index = FamilyData::FamilyIndex::Limit;
        std::shared_ptr<ProfileData> prof;

        familyInfo() = default;
        explicit familyInfo(uint32_t id);
        explicit familyInfo(const std::shared_ptr<ProfileData>& profile);
        static familyInfo None() { return familyInfo(); }
        bool IsExist() const { return prof != nullptr; }
        // The birth date's value, 0 without a profile.
        int32_t Birthday() const;
        bool IsParentSlot() const;
    };

    // Two persons; when the first cannot be found the second is None too.
    struct package {
        familyInfo myInfo;
        familyInfo youInfo;

        package() = default;
        package(const std::shared_ptr<ProfileData>& me, const std::shared_ptr<ProfileData>& you);
        package(uint32_t me, uint32_t you);
        package(familyInfo me, familyInfo you);
        static package None() { return package(); }
        bool IsExist() const { return myInfo.IsExist(); }
        // Both in the same current household, one its leader and the other its partner.
        bool IsHusband() const;
        // you is the elder of the two.
        bool IsElder() const;
    };

    BloodData() = delete;

    // The display text of a relation; none outside 0..61. The texts are read once, on the first
    // call, and kept.
    static std::optional<std::string> Label(Relation rel);

    // What you is to me.
    static Relation GetRelation(const std::shared_ptr<ProfileData>& me, const std::shared_ptr<ProfileData>& you);

    // Whether the two citizens may become lovers.
    static bool IsCanLover(const HumanData* me, const HumanData* you);
    // Whether the two may marry; testJob adds the institutions' rules in both directions.
    static bool IsCanMarriage(bool testJob, const HumanData* me, const HumanData* you);
    // The king, the kingdom's successor and every child of the successor.
    static bool IsKingOrSuccessor(const HumanData* man);
    // A striker who is a striker family's patriarch, successor or next successor.
    static bool IsStrikerOrSuccessor(const HumanData* man);
    static bool IsCanMarryStriker(const HumanData* me, const HumanData* you);
    // Close kin (1..23), the same person or the spouse; false when either is missing.
    static bool TestSpeakRelation3(const HumanData* me, const HumanData* you);
    // The same home, or TestSpeakRelation3; false when either is missing.
    static bool TestSpeakFamily(const HumanData* me, const HumanData* you);
    // The spouse of me (also a dead one) is close kin of you, or the spouse of you of me.
    static bool TestDeadHusbandRelation3(const HumanData* me, const HumanData* you);

    // The female value for a woman, the male one for a man, Unknown for any other code.
    static Relation switchSexIndex(ProfileData::SexCode sex, Relation female, Relation male);
    // The sibling term of you: elder or younger sister or brother than me.
    static Relation getBrother(const package& pkg, ProfileData::SexCode youSex);

private:
    static Relation analyzeBasic(const package& pkg);
    // The depth (0 = a parent) at which target stands among the ancestors of person; -1 when not
    // found within eight generations.
    static int32_t traceAncestor(int32_t depth, const ProfileData& person, uint32_t target);
    // The person, then (depth first) parents, grandparents and great-grandparents, each level
    // only through persons with both parents recorded.
    static std::vector<uint32_t> nearListAncestor(const ProfileData& person);
    static bool testLoverRelation(const HumanData* me, const HumanData* you);
    static bool testMarriageRelation(const HumanData* me, const HumanData* you);
    static bool testAdult(const HumanData* man);
    static bool testMarryJob(const HumanData* me, const HumanData* you);
    static bool isCanMarryRoyal(const HumanData* me, const HumanData* you);
    static bool testKnightLeader(const HumanData* man);
    static bool testMagicLeader(const HumanData* man);
};

} // namespace kingdom
