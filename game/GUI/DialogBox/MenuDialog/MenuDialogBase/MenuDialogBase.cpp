/*
 * Builds the options dialog that the menu forms share and carries values between its controls and
 * the game's settings. The constructor lays out and connects the rows, Ready logs the opening and
 * starts a short wait, and TakeSettings then fills the controls from the audio buses and the
 * settings. After that each handler writes its own control's value back. Close logs, signals the
 * opener and frees the dialog.
 */
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBase/MenuDialogBase.h"

#include "engine/core/HBoxContainer.h"
#include "engine/core/Label.h"
#include "engine/core/SceneTree.h"
#include "game/AudioManager/AudioManager.h"
#include "game/GUI/DialogBox/DialogLog/DialogLog.h"
#include "game/GUI/DialogBox/DialogPanel/DialogPanel.h"
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"
#include "game/GameServices/GameServices.h"
#include "game/GameSettings/GameSettings.h"

namespace {

constexpr float kRowLabelWidth = 110.0f;
constexpr float kSliderWidth = 220.0f;

}  // namespace

MenuDialogBase::MenuDialogBase(std::string name, std::string title, engine::Vector2 size)
    : engine::Control(std::move(name)) {
    SetProcessMode(engine::ProcessMode::Always);
    SetMouseFilter(MouseFilter::Ignore);
    auto* panel = CreateChild<DialogPanel>("Panel", std::move(title), size);
    engine::VBoxContainer& body = panel->GetBody();

    musicSlider_ = AddVolumeRow(body, "MusicHSlider", "Music");
    musicSlider_->dragEnded.Connect(this, &MenuDialogBase::MusicValumChange);
    sfxSlider_ = AddVolumeRow(body, "SfxHSlider", "Sound effects");
    sfxSlider_->dragEnded.Connect(this, &MenuDialogBase::SfxValumChange);
    fullScreenCheckBox_ = AddCheckBox(body, "FullScreenCheckBox", "Full screen");
    fullScreenCheckBox_->pressed.Connect(this, &MenuDialogBase::FullScreenCheckBoxPressed);
    keepAspectCheckBox_ = AddCheckBox(body, "3DAccelerationCheckBox", "Keep aspect ratio");
    keepAspectCheckBox_->pressed.Connect(this, &MenuDialogBase::_3DAccelerationCheckBoxPressed);
    // Created before the back button so that it comes first in the column. It is still empty here;
    // a derived constructor may fill it afterwards.
    actions_ = body.CreateChild<engine::VBoxContainer>("Actions");
    actions_->SetSeparation(body.GetSeparation());
    LabelledButton(body, "BackButton", "Back to game")
        ->pressed.Connect(this, &MenuDialogBase::Close);
}

// The given name is the slider's own, and its row and label add a suffix: "MusicHSlider" gives
// "MusicHSliderRow" and "MusicHSliderLabel". The start of a drag is connected here because it does
// the same for both sliders; the caller connects the end, which differs by bus.
engine::HSlider* MenuDialogBase::AddVolumeRow(engine::VBoxContainer& body, const std::string& name,
                                              const std::string& text) {
    auto* row = body.CreateChild<engine::HBoxContainer>(name + "Row");
    auto* label = row->CreateChild<engine::Label>(name + "Label");
    label->SetText(text);
    label->SetVerticalAlignment(engine::Label::VerticalAlignment::Center);
    label->SetCustomMinimumSize({kRowLabelWidth, DialogPanel::kRowHeight});
    auto* slider = row->CreateChild<engine::HSlider>(name);
    slider->SetCustomMinimumSize({kSliderWidth, DialogPanel::kRowHeight});
    // Values pass between slider and bus without conversion, so the slider's top has to be the
    // highest volume.
    slider->SetMax(GameSettings::kMaxVolume);
    slider->dragStarted.Connect(this, &MenuDialogBase::SliderPressed);
    return slider;
}

engine::CheckBox* MenuDialogBase::AddCheckBox(engine::VBoxContainer& body, std::string name,
                                              std::string text) {
    auto* box = body.CreateChild<engine::CheckBox>(std::move(name));
    box->SetText(std::move(text));
    box->SetCustomMinimumSize({0.0f, DialogPanel::kRowHeight});
    return box;
}

void MenuDialogBase::Ready() {
    DialogLog::Opened(*this);
    AudioManager::Get().AudioPlay(kOpenSound, AudioManager::kSfxBus);
    StartCoroutine(TakeSettings());
}

engine::Task MenuDialogBase::TakeSettings() {
    // Until this wait is over, the controls do not yet show the current settings.
    co_await GetTree()->CreateTimer(kSettingsDelay);
    const AudioManager& audio = AudioManager::Get();
    musicSlider_->SetValue(audio.VolumGet(AudioManager::kMusicBus));
    sfxSlider_->SetValue(audio.VolumGet(AudioManager::kSfxBus));
    // The app applies these settings to the window, so they tell how the window is.
    const GameSettings& settings = GameServices::Get().Settings();
    fullScreenCheckBox_->SetPressed(settings.IsFullScreen());
    keepAspectCheckBox_->SetPressed(settings.IsKeepAspect());
}

void MenuDialogBase::Close() {
    // The dialog lives on until the queued free takes effect, so a second press can still arrive
    // and must not emit close again.
    if (closing_)
        return;
    // Set before the signal goes out, so a listener that calls Close again returns at once.
    closing_ = true;
    DialogLog::Closed(*this);
    // Listeners run while the dialog still exists, since QueueFree only schedules its deletion.
    close.Emit();
    QueueFree();
}

void MenuDialogBase::PlayClick() {
    AudioManager::Get().AudioPlay(kClickSound, AudioManager::kSfxBus);
}

void MenuDialogBase::SliderPressed() {
    PlayClick();
}

void MenuDialogBase::MusicValumChange(bool valueChanged) {
    PlayClick();
    // A drag that ends on its starting value still clicks but leaves the bus alone.
    if (valueChanged)
        AudioManager::Get().VolumSet(AudioManager::kMusicBus, musicSlider_->GetValue());
}

void MenuDialogBase::SfxValumChange(bool valueChanged) {
    PlayClick();
    if (valueChanged)
        AudioManager::Get().VolumSet(AudioManager::kSfxBus, sfxSlider_->GetValue());
}

void MenuDialogBase::FullScreenCheckBoxPressed() {
    PlayClick();
    GameSettings& settings = GameServices::Get().Settings();
    // The box's state is taken as the request, and the box is then set from the setting, which may
    // have refused it.
    settings.SetFullScreen(fullScreenCheckBox_->IsPressed());
    // A display that cannot go full screen turns the setting off again at once.
    fullScreenCheckBox_->SetPressed(settings.IsFullScreen());
}

// In spite of its name, this switches keep-aspect scaling. Unlike full screen, the result is not
// read back into the box.
void MenuDialogBase::_3DAccelerationCheckBoxPressed() {
    PlayClick();
    GameServices::Get().Settings().SetKeepAspect(keepAspectCheckBox_->IsPressed());
}
