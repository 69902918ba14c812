/*
 * Leads the player through two steps, the task button and then the first cell of the meta menu,
 * with _state saying which one is current. Enter switches the step and restarts the timeout. A
 * click on the cell's button, the closing of the menu, a timeout or a menu without cells leads to
 * DisableTutorial, which undoes the changes and destroys the object.
 */
#include "boosters/meta_tutorial/meta_tutorial_manager.h"

#include "meta/maps/tasks/meta_menu.h"
#include "meta/maps/tasks/meta_menu_cell.h"

namespace Systems {
namespace {

constexpr int kMenuOpensMs = 50;

Object& Panel() {
    return *TutorialTools::Instance()->tutorialPanel;
}

}  // namespace

void MetaTutorialManager::Awake() {
    object.SetActive(false);
    MetaMenu::OnMetaMenuDisabled.Subscribe(*this, &MetaTutorialManager::DisableTutorial);
}

void MetaTutorialManager::Update() {
    if (!doSleep || _state == MetaTutorialState::None) return;
    // The limit holds for a single step, since Enter sets the timer back to 0.
    if (_timer >= sleepDuration) return DisableTutorial();
    _timer += Time::DeltaTime();
}

void MetaTutorialManager::StartTutorial() {
    Enter(MetaTutorialState::TaskButton);
    // Remembered before the button moves to the panel, because LowerTaskButton needs it to put the
    // button back.
    _taskButtonParent = taskButtonTransform->Parent();
    Panel().SetActive(true);
    Panel().SetLocalScale(_taskButtonParent->LocalScale());
    taskButtonTransform->SetParent(Panel());
    taskButton->onClick.Subscribe(*this, &MetaTutorialManager::TaskButtonAction);
    _hand = TutorialTools::Instance()->pointHandRight;
    PointAt(*taskButtonTransform);
}

Task<> MetaTutorialManager::TaskButtonAction() {
    // Must precede Enter: LowerTaskButton acts only while the state is still TaskButton.
    LowerTaskButton();
    Enter(MetaTutorialState::MetaMenu);
    co_await Delay(kMenuOpensMs);
    // The tutorial may have ended during the wait, for example because the menu closed.
    if (_state != MetaTutorialState::MetaMenu) co_return;

    const auto* cell = metaMenuCells->GetInChildren<MetaMenuCell>();
    if (!cell) co_return DisableTutorial();
    metaMenuTutorialText->SetActive(true);
    PointAt(cell->itemCost->object);
    cell->itemButton->onClick.Subscribe(*this, &MetaTutorialManager::DisableTutorial);
}

void MetaTutorialManager::DisableTutorial() {
    // Several events can lead here. The first sets the state to None, so later ones return, as
    // does a menu closing before the tutorial has begun.
    if (_state == MetaTutorialState::None || object.IsDoomed()) return;
    LowerTaskButton();
    Enter(MetaTutorialState::None);
    // Back with the panel, or it would be destroyed with the cell.
    _hand->SetActive(false);
    _hand->SetParent(Panel());
    metaMenuTutorialText->SetActive(false);
    Destroy(object);
}

void MetaTutorialManager::Enter(MetaTutorialState state) {
    _state = state;
    _timer = 0;
}

void MetaTutorialManager::PointAt(Object& target) {
    _hand->SetParent(target, Keep::LocalPlace);
    // Set after the new parent, so the offset is measured from the target.
    _hand->SetLocalPosition(pointHandOffset);
    _hand->SetActive(true);
}

void MetaTutorialManager::LowerTaskButton() {
    // Makes the call harmless in the second step, where the button is already back in its place.
    if (_state != MetaTutorialState::TaskButton) return;
    taskButtonTransform->SetParent(*_taskButtonParent);
    Panel().SetActive(false);
    Panel().SetLocalScale(1);
}

}  // namespace Systems
