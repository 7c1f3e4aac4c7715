/*
 * Loads the demo scene and uses it as a player would: picks a row, switches to Korean, types a
 * name, closes and reopens the popup. Objects are found by path and checked through their
 * components. The steps build on each other, as the row picked in English is expected in Korean
 * later.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/i18n/Localization.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "scenes/UiDemo.h"

using namespace engine;
using namespace engine::ui;

namespace {
Transform* Path(const char* root, const char* path) {
    GameObject* g = GameObject::Find(root);
    return g ? g->transform()->Find(path) : nullptr;
}
// Gives null when the object or the component is not there. Calls that use the result at once rely
// on the scene having both.
template <class T>
T* At(const char* root, const char* path) {
    Transform* t = Path(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

TEST(UiDemoSceneTest, TheDemoRunsInTwoLanguages) {
    scenes::RegisterUiDemo();
    // Localization is shared by the whole process, so it is cleared before the test and again at
    // its end.
    Localization::Clear();
    Harness h;
    h.LoadScene(scenes::kUiDemoScene);
    h.Step(2);
    Text* title = At<Text>("DemoCanvas", "Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "UI demo");
    EXPECT_EQ(At<Text>("DemoCanvas", "List/Viewport/Content/Row200/Label")->text, "Row 200");

    At<Button>("DemoCanvas", "List/Viewport/Content/Row3/Pick")->Press();
    EXPECT_EQ(At<Text>("DemoCanvas", "Picked")->text, "Picked row 3");

    Toggle* korean = At<Toggle>("DemoCanvas", "Languages/Korean");
    ASSERT_TRUE(korean);
    // Turning one language on turns the other off. Texts already shown change without a step, and
    // the picked row's number is kept in the new sentence.
    korean->SetIsOn(true);
    EXPECT_FALSE(At<Toggle>("DemoCanvas", "Languages/English")->isOn());
    EXPECT_EQ(title->text, "UI 데모");
    EXPECT_EQ(At<Text>("DemoCanvas", "List/Viewport/Content/Row1/Label")->text, "줄 1");
    EXPECT_EQ(At<Text>("DemoCanvas", "Picked")->text, "선택한 줄 3");

    auto* field = At<InputField>("DemoCanvas", "NameField");
    // Submitted text goes through the UI system and not to a named field, so the field has to be
    // active first.
    field->ActivateInputField();
    UiSystem::Current().SubmitText("Pip");
    field->DeactivateInputField();
    EXPECT_EQ(At<Text>("DemoCanvas", "Greeting")->text, "안녕하세요, Pip!");

    // The popup opens at the start; Close plays its closing animation, whose hook hides it.
    GameObject* popup = Path("PopupCanvas", "Popup")->gameObject();
    EXPECT_TRUE(popup->activeSelf());
    At<Button>("PopupCanvas", "Popup/Dialog/Close")->Press();
    h.Step(30);
    EXPECT_FALSE(popup->activeSelf());
    At<Button>("DemoCanvas", "Open")->Press();
    h.Step(1);
    EXPECT_TRUE(At<Animator>("PopupCanvas", "Popup/Dialog")->GetCurrentStateInfo().IsName("Open"));

    h.Step(150);  // 3 s: the spinner's loop event at 0, 1.2 and 2.4 s
    EXPECT_EQ(At<Text>("DemoCanvas", "Loops")->text, "반복 3");
    Localization::Clear();
}
