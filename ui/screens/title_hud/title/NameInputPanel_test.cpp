// Tests of the name rules (cleaning, the empty and length limits, symbols, allowed characters, widened katakana and forbidden words, each with its text) and of the name dialog: its set-up, the decision's error and confirmation alerts, Yes, No, Back and the cancel button.
#include "ui/screens/title_hud/title/NameInputPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/being/NameData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::name_input_panel_test {
namespace {

// The checks under test are static functions, so these tests call them directly and never open a
// dialog. The fixture adds no state of its own to UiFixture; the item rules, the character rules
// and the lists of ready-made names all run on it.
class ItemNameTest : public testing::UiFixture {};

TEST_F(ItemNameTest, CleansAndNamesTheFirstBrokenRule)
{
    auto errorText = [](SystemText id) { return SystemTextExt::GetText(id); };
    // The number is written out as "12" instead of taken from ItemNameLimit, so a change of that
    // constant makes the 13-letter row fail.
    const std::optional<std::string> limit =
        StringExt::FormatText(SystemTextExt::GetText(SystemText::NameInputErrorLimitOver).value_or(""), {"12"});
    struct Case {
        std::optional<std::string> input;
        std::string cleaned;
        std::optional<std::string> err;
    };
    // Each row gives the input, the cleaned name and the error. The first row loses its outer
    // spaces and its inner line feed, and no space takes the line feed's place, hence "LuckyHat".
    // Twelve letters pass and thirteen break the limit. The cleaned text is expected back from
    // refused names too, as with "Hat;", because the dialog writes it into the field either way.
    const Case cases[] = {
        {"  Lucky\nHat ", "LuckyHat", std::nullopt},
        {"abcdefghijkl", "abcdefghijkl", std::nullopt},
        {"abcdefghijklm", "abcdefghijklm", limit},
        {"   ", "", errorText(SystemText::NameInputErrorEmpty)},
        {std::nullopt, "", errorText(SystemText::NameInputErrorEmpty)},
        {"Hat;", "Hat;", errorText(SystemText::NameInputErrorSymbol)},
        {"a shit hat", "a shit hat", errorText(SystemText::NameInputErrorNGWord)},
        {"Assassin Cap", "Assassin Cap", std::nullopt}, // a forbidden word only as a whole word
    };
    for (const Case& c : cases) {
        // The error starts with a leftover text, so a check that accepts a name without clearing
        // err fails the comparison with none.
        std::optional<std::string> err = std::string("stale");
        EXPECT_EQ(NameInputPanel::CheckItemName(c.input, err), c.cleaned) << c.input.value_or("(none)");
        EXPECT_EQ(err, c.err) << c.input.value_or("(none)");
    }
    // errorText gives none when a text is missing, and a row that expects none reads as an
    // accepted name. This makes sure that the rows for empty input really expect an error.
    ASSERT_TRUE(errorText(SystemText::NameInputErrorEmpty).has_value());
}

TEST_F(ItemNameTest, CharacterNamesKeepToTheLanguagesLimitAndAllowedCharacters)
{
    // The expected error: a text id, or the limit text with its number; none for neither.
    struct Err {
        // The table is built before any row's language is set, so it holds ids and numbers. The
        // loop turns them into texts after it has switched the language.
        std::optional<SystemText> id;
        int32_t limit = 0;
    };
    auto errorText = [](SystemText id) { return Err{id, 0}; };
    auto limitText = [](int32_t n) { return Err{std::nullopt, n}; };
    const Err none;
    struct Case {
        Languages language;
        std::optional<std::string> input;
        std::string cleaned;
        Err err;
    };
    // The character limit depends on the language: ten letters pass in English and eleven fail,
    // while in Japanese seven full-width characters already exceed the limit of 6. A semicolon is
    // reported here as a character not allowed in names, where the item rules report a symbol. The
    // input "\n " is trimmed down to nothing and counts as empty.
    const Case cases[] = {
        {Languages::English, " Ann\na ", "Anna", none},
        {Languages::English, "Abcdefghij", "Abcdefghij", none},
        {Languages::English, "Abcdefghijk", "Abcdefghijk", limitText(10)},
        {Languages::English, "\n ", "", errorText(SystemText::NameInputErrorEmpty)},
        {Languages::English, std::nullopt, "", errorText(SystemText::NameInputErrorEmpty)},
        {Languages::English, "An;na", "An;na", errorText(SystemText::NameInputErrorInvalidCharacter)},
        {Languages::English, "shit", "shit", errorText(SystemText::NameInputErrorNGWord)},
        {Languages::Japanese, "\xEF\xBD\xB1\xEF\xBE\x9D\xEF\xBE\x85", "\xE3\x82\xA2\xE3\x83\xB3\xE3\x83\x8A", none},
        // Seven half-width units widen into four characters before the limit of 6 is measured.
        {Languages::Japanese, "\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xB1",
         "\xE3\x82\xAC\xE3\x82\xAC\xE3\x82\xAC\xE3\x82\xA2", none},
        {Languages::Japanese, "\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2",
         "\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2", limitText(6)},
    };
    for (const Case& c : cases) {
        LanguageSettings::SetCurrentLanguage(c.language);
        std::optional<std::string> expected;
        if (c.err.id) {
            // A missing text becomes an empty expected error, not none, so a row that should be
            // refused cannot pass as an accepted name.
            expected = SystemTextExt::GetText(*c.err.id).value_or("");
        } else if (c.err.limit != 0) {
            expected = StringExt::FormatText(SystemTextExt::GetText(SystemText::NameInputErrorLimitOver).value_or(""),
                                             {std::to_string(c.err.limit)});
        }
        std::optional<std::string> err = std::string("stale");
        EXPECT_EQ(NameInputPanel::CheckCharacterName(c.input, err), c.cleaned) << c.input.value_or("(none)");
        EXPECT_EQ(err, expected) << c.input.value_or("(none)");
    }
    // The language is set through a static call and would carry over into the next test. The
    // EXPECT checks above do not leave the test when they fail, so this line is still reached.
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

// The automatic character creation draws from these lists; a drawn name the rules refuse would
// stop the creation at an error alert.
TEST_F(ItemNameTest, EveryNameTheListsCanDrawPassesTheCharacterNameRules)
{
    // Both languages are tried because the limit differs, 10 in English and 6 in Japanese, and a
    // name that fits one may be too long for the other.
    for (const Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        for (const char* file : {"NameMale", "NameFemale", "NameFamily"}) {
            const std::vector<std::string> names = NameData::loader(file);
            // An empty list would let the loop below pass without checking a single name.
            EXPECT_FALSE(names.empty()) << file;
            for (const std::string& name : names) {
                std::optional<std::string> err;
                NameInputPanel::CheckCharacterName(name, err);
                EXPECT_FALSE(err.has_value()) << file << " " << name << ": " << err.value_or("");
            }
        }
    }
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

// Opens real dialogs through the root and works them by tapping their parts. The two callbacks
// write into finished and closed, so a test can tell an accepted name from a plain close. Both
// members add up over all dialogs opened in one test, which is why the loops set closed back to 0
// between rows.
class NameInputDialogTest : public testing::UiFixture {
protected:
    // Restores English here and not at the end of a test, because a failing ASSERT leaves the test
    // early. The base class is torn down last.
    void TearDown() override
    {
        LanguageSettings::SetCurrentLanguage(Languages::English);
        UiFixture::TearDown();
    }
    // The callbacks capture the fixture, so every dialog opened here reports into the same two
    // members. The result is null when the root gives no object or the object lacks the component;
    // callers assert on it before use.
    NameInputPanel* Open(NameInputPanel::Modes mode, const std::string& defaultName, bool enableCancelButton = false)
    {
        engine::GameObject* object = root->AddNameInputPanel(
            mode, defaultName, "Give it a name.", "Name",
            [this](const std::string& name) { finished.push_back(name); }, [this] { ++closed; }, enableCancelButton);
        return object ? object->GetComponent<NameInputPanel>() : nullptr;
    }
    // Paths are those of the child objects in the template, such as "Footer/Cancel", not the field
    // names such as "cancelFooterButton" that the panel reads them from.
    static engine::GameObject* Part(NameInputPanel& panel, const char* path) { return panel.GetGameObject().FindChild(path); }
    static engine::UIInput* Field(NameInputPanel& panel)
    {
        engine::GameObject* o = Part(panel, "InputField");
        return o ? o->GetComponent<engine::UIInput>() : nullptr;
    }
    // A missing part counts as a failed tap, so the caller's ASSERT_TRUE reports it instead of the
    // test reading through a null pointer.
    static bool Tap(NameInputPanel& panel, const char* path)
    {
        engine::GameObject* o = Part(panel, path);
        return o && testing::UiHelper::TapObject(*o);
    }
    // The labels of the top alert's shown buttons, in order.
    static std::vector<std::string> AlertButtons()
    {
        std::vector<std::string> labels;
        AlertPanel* alert = testing::UiHelper::TopAlert();
        // The loop condition also covers the case without an alert, which gives an empty list.
        // Slots that are not active in the hierarchy are skipped, so the result holds the buttons
        // the player sees, in slot order.
        for (int i = 0; alert && i < AlertPanel::buttonMax; ++i) {
            engine::GameObject* slot = alert->ButtonSlot(i);
            auto* label = slot && slot->ActiveInHierarchy() ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
            if (label) {
                labels.push_back(label->PlainText());
            }
        }
        return labels;
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    static std::string Confirm(const std::string& name) { return StringExt::FormatText(Text(SystemText::NameInputConfirm), {name}); }
    static std::string Limit(int n) { return StringExt::FormatText(Text(SystemText::NameInputErrorLimitOver), {std::to_string(n)}); }

    // One entry for each call of the finished callback, in order, so a second call for the same
    // name shows up in the size.
    std::vector<std::string> finished;
    int closed = 0;
};

TEST_F(NameInputDialogTest, TheDialogTakesItsTextsLimitAndCautionByMode)
{
    NameInputPanel* item = Open(NameInputPanel::Modes::ItemName, "Old Hat", true);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isCharacterNameInput());
    EXPECT_EQ(Part(*item, "Title")->GetComponent<engine::UILabel>()->Text(), "Name");
    EXPECT_EQ(Part(*item, "Message")->GetComponent<engine::UILabel>()->Text(), "Give it a name.");
    EXPECT_EQ(Field(*item)->DefaultText(), "Old Hat");
    EXPECT_EQ(Field(*item)->Value(), "") << "the field starts empty";
    EXPECT_EQ(item->InputValue(), "Old Hat") << "an empty field reads as its default text";
    EXPECT_EQ(Field(*item)->CharacterLimit(), 12);
    EXPECT_FALSE(Part(*item, "Caution")->ActiveSelf());
    EXPECT_TRUE(Part(*item, "Footer/Cancel")->ActiveSelf());
    item->SetInputValue("New Hat");
    EXPECT_EQ(item->InputValue(), "New Hat");

    // The language is set before each dialog is opened, and the field's own limit must follow it:
    // 10 in English, 6 in Japanese. The caution, hidden for items above, shows in both.
    for (const auto& [language, limit] : {std::pair{Languages::English, 10}, std::pair{Languages::Japanese, 6}}) {
        LanguageSettings::SetCurrentLanguage(language);
        NameInputPanel* name = Open(NameInputPanel::Modes::CharacterName, "Ann");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->isCharacterNameInput());
        EXPECT_EQ(Field(*name)->CharacterLimit(), limit);
        EXPECT_TRUE(Part(*name, "Caution")->ActiveSelf());
        EXPECT_FALSE(Part(*name, "Footer/Cancel")->ActiveSelf()) << "no cancel button unless asked for";
    }
}

TEST_F(NameInputDialogTest, TheDecisionChecksTheNameByModeAndAsksOrExplains)
{
    // A name of 11 letters and one character outside the 16-bit plane: 12 characters in the field, 13
    // units for the rule.
    const std::string wide = "Abcdefghijk\xF0\x9F\x8C\xB9";
    // Seven characters of three bytes each, 21 bytes in all. The later substr(0, 18) therefore
    // cuts between characters and leaves six, which is the Japanese limit.
    const std::string aaaaaaa = "\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2\xE3\x82\xA2";
    struct Case {
        NameInputPanel::Modes mode;
        Languages language;
        std::string value;
        std::string defaultName;
        SystemText message; // of the alert, formatted with argument when it is not empty
        std::string argument;
        std::string field; // what the field holds afterwards
        bool confirms;
    };
    using M = NameInputPanel::Modes;
    using T = SystemText;
    // An empty value makes the dialog judge the default name. The 13-letter default is judged at
    // full length and refused, but the field clips the text written back to 12 letters, so
    // "Abcdefghijkl" is left. The accepted default "Ann" ends up in the field as its value. Three
    // spaces are cleaned to nothing, and with no default the field stays empty.
    const Case cases[] = {
        {M::ItemName, Languages::English, "  Sword  ", "", T::NameInputConfirm, "Sword", "Sword", true},
        {M::ItemName, Languages::English, wide, "", T::NameInputErrorLimitOver, "12", wide, false},
        // An over-long default (the item's old name) with an empty field.
        {M::ItemName, Languages::English, "", "Abcdefghijklm", T::NameInputErrorLimitOver, "12", "Abcdefghijkl", false},
        {M::ItemName, Languages::English, "Hat;", "", T::NameInputErrorSymbol, "", "Hat;", false},
        {M::CharacterName, Languages::Japanese, "", aaaaaaa, T::NameInputErrorLimitOver, "6", aaaaaaa.substr(0, 18), false},
        {M::CharacterName, Languages::English, "", "Ann", T::NameInputConfirm, "Ann", "Ann", true},
        {M::CharacterName, Languages::English, "An;na", "", T::NameInputErrorInvalidCharacter, "", "An;na", false},
        {M::CharacterName, Languages::English, "   ", "", T::NameInputErrorEmpty, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value + " / " + c.defaultName);
        LanguageSettings::SetCurrentLanguage(c.language);
        NameInputPanel* panel = Open(c.mode, c.defaultName);
        ASSERT_NE(panel, nullptr);
        // Set even when the row's value is empty, in which case InputValue falls back to the
        // default name.
        panel->SetInputValue(c.value);
        ASSERT_TRUE(Tap(*panel, "Footer/Decision"));
        AlertPanel* alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        // Texts without a placeholder value are compared as they are; only the limit and
        // confirmation texts are formatted with the argument.
        EXPECT_EQ(alert->MessageText(), c.argument.empty() ? Text(c.message) : StringExt::FormatText(Text(c.message), {c.argument}));
        EXPECT_FALSE(alert->TitleText().has_value());
        EXPECT_EQ(Field(*panel)->Value(), c.field) << "the cleaned text is written back";
        // The buttons by handler on the dialog, and by label where the language has its texts.
        const std::vector<std::string> handlers = c.confirms ? std::vector<std::string>{"alertCloseButtonClick", "nameInputFinishButtonClick"}
                                                             : std::vector<std::string>{"alertOKButtonClick"};
        std::vector<std::string> named;
        for (const AlertPanel::ButtonParam& b : alert->ButtonParams()) {
            named.push_back(b.MethodName.value_or(""));
            // The alert calls its handlers by name on this object, so it must be the dialog's own
            // object and the names must be ones its HandleMessage accepts. The order counts too:
            // No comes before Yes.
            EXPECT_EQ(b.MethodObject.Get(), &panel->GetGameObject());
            EXPECT_TRUE(b.IsClose);
            EXPECT_FALSE(b.FourceAutoClose);
            EXPECT_TRUE(b.ButtonEnable);
            EXPECT_EQ(b.ButtonImage, AtlasImage::button_foot_green);
        }
        EXPECT_EQ(named, handlers);
        if (c.language == Languages::English) {
            const std::vector<std::string> labels =
                c.confirms ? std::vector<std::string>{Text(T::No), Text(T::Yes)} : std::vector<std::string>{Text(T::Back)};
            EXPECT_EQ(AlertButtons(), labels);
            // Back or No: the dialog stays for another try, nobody is told.
            ASSERT_TRUE(testing::UiHelper::TapAlertButton(c.confirms ? T::No : T::Back));
        } else {
            // Without labels to tap by, the alert is closed directly and no handler of the dialog
            // runs.
            alert->Close();
        }
        EXPECT_FALSE(panel->IsClosed());
        EXPECT_TRUE(finished.empty());
        EXPECT_EQ(closed, 0);
        panel->Close();
        // Closing the dialog has just raised closed to 1, which would break the next row's check
        // for 0. finished needs no reset, since no row here taps Yes.
        closed = 0;
        Frames(1);
    }
}

TEST_F(NameInputDialogTest, YesHandsTheCleanedNameOnOnceAndCloses)
{
    NameInputPanel* panel = Open(NameInputPanel::Modes::ItemName, "Old Hat");
    ASSERT_NE(panel, nullptr);
    // The text goes in through the field's typing, not SetInputValue. Its 11 characters fit the
    // field's limit of 12, and cleaning removes the first space and the line feed but keeps the
    // space between the words.
    Field(*panel)->Type(" Lucky Hat\n");
    ASSERT_TRUE(Tap(*panel, "Footer/Decision"));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(finished, std::vector<std::string>{"Lucky Hat"});
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1) << "the close callback runs as for every panel";
    // Calls the handler of Yes again on the dialog that has just closed. The finished callback
    // must not run a second time, so the list stays at one entry.
    panel->nameInputFinishButtonClick();
    EXPECT_EQ(finished.size(), 1u) << "the caller is told once";
}

// Cancel must close the dialog without handing over a name, even though the default "Ann" would be
// accepted. The button is there to tap because the last argument of Open asks for it.
TEST_F(NameInputDialogTest, TheCancelButtonRunsOnlyTheCloseCallback)
{
    NameInputPanel* panel = Open(NameInputPanel::Modes::CharacterName, "Ann", true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap(*panel, "Footer/Cancel"));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(NameInputDialogTest, ATemplateWithoutARequiredPartClosesAtOnce)
{
    // Each pair holds the part to remove and whether the dialog must then close. The caution is
    // the optional part, so its row expects the dialog to stay open.
    const std::pair<const char*, bool> cases[] = {
        {"Footer/Decision", true}, {"Footer/Cancel", true}, {"InputField", true}, {"Title", true}, {"Caution", false}};
    for (const auto& [removed, closes] : cases) {
        SCOPED_TRACE(removed);
        closed = 0;
        // Adds the panel without initializing it, which leaves room to remove a part before
        // Initialize looks for it.
        engine::GameObject* object = root->AddPanel("NameInputPanel", true);
        ASSERT_NE(object, nullptr);
        // Destroyed at once, so the part is already gone when Initialize runs a few lines below.
        engine::DestroyImmediate(object->FindChild(removed));
        NameInputPanel* panel = object->GetComponent<NameInputPanel>();
        ASSERT_NE(panel, nullptr);
        panel->Initialize(NameInputPanel::Modes::ItemName, "Hat", "m", "t", [this](const std::string& n) { finished.push_back(n); },
                          [this] { ++closed; }, true);
        EXPECT_EQ(panel->IsClosed(), closes);
        // The close callback is expected even when Initialize itself closes the dialog, so
        // Initialize has to store the callback before it can close.
        EXPECT_EQ(closed, closes ? 1 : 0);
        EXPECT_TRUE(finished.empty());
        // Ends the row whose dialog stayed open. What this adds to closed does not matter, because
        // the next row starts by setting it to 0.
        panel->Close();
        Frames(1);
    }
}

} // namespace
} // namespace kingdom::name_input_panel_test
