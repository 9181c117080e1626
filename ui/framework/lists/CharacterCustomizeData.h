// UI::CharacterCustomize choices: one appearance choice (its number, the item it costs, its text) of each kind.
#pragma once

#include <cstdint>
#include <string>

namespace kingdom {
class MasterItem;
}

namespace kingdom::UI::CharacterCustomize {

// The screen's situation, passed to the beard and hair style lists.
enum class Mode { Normal = 0, CharacterSlot = 1, CharacterCreate = 2 };

class AbstractCharacterCustomizeData {
public:
    virtual ~AbstractCharacterCustomizeData() = default;
    int32_t Id = 0;
    // The item this choice costs; null for none.
    const MasterItem* MaterItem() const;
    uint32_t MaterItemId() const { return materItemId; }
    std::string Text;

protected:
    // An id without a master row gives no item.
    void setItem(const kingdom::MasterItem* item);
    void setItem(uint32_t itemId);

private:
    uint32_t materItemId = 0;
};

class ChangeBeardData : public AbstractCharacterCustomizeData {
public:
    explicit ChangeBeardData(int32_t beardId);
};

// Eyebrows, eyes and mouths are numbered from 1 on screen.
class ChangeEyebrowData : public AbstractCharacterCustomizeData {
public:
    explicit ChangeEyebrowData(int32_t eyebrowId);
};

class ChangeEyesData : public AbstractCharacterCustomizeData {
public:
    explicit ChangeEyesData(int32_t eyesId);
};

class ChangeMouthData : public AbstractCharacterCustomizeData {
public:
    explicit ChangeMouthData(int32_t mouthId);
};

class ChangeSkinColorData : public AbstractCharacterCustomizeData {
public:
    explicit ChangeSkinColorData(int32_t skinColorId);
};

class ChangeHairStyleData : public AbstractCharacterCustomizeData {
public:
    ChangeHairStyleData(const kingdom::MasterItem* mItem, int32_t hairStyleId);
};

// A dye: the colour is the item's effect value; without item the white choice (colour 0).
class ChangeHairColorData : public AbstractCharacterCustomizeData {
public:
    explicit ChangeHairColorData(const kingdom::MasterItem* mItem);
    // The dye's name shortened for the row: in English the part before the last "Hair"; otherwise
    // the text inside the outer brackets (full-width ones read as plain), when not empty.
    static std::string ShortName(const std::string& name, bool english);
};

} // namespace kingdom::UI::CharacterCustomize
