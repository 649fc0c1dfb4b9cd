/*
 * ShowRun fills the labels, locks the buttons and starts the reward animation, which runs as
 * delayed tweens beside a coroutine that counts the coin label up. The tweens' completion
 * callbacks unlock the buttons and, after the last coin icon, stop the counter and write the exact
 * total. Coin positions must be recorded before the icons fly, because Reset puts them back from
 * that list. The run's coins are read from the player each time, so a doubled reward shows up in
 * later reads.
 */
#include "Project/Scripts/UI/ResultScreen.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/UI/NoAdDialog.h"

#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

#include <algorithm>
#include <string>

using QVR::Core::Modules::Ads_Core;

namespace {

void SetText(const Engine::Ref<Engine::Text>& label, int value)
{
    if (label) {
        label->SetText(Engine::TextForm::Int(value));
    }
}

void SetScale(const Engine::GameObject* object, float scale)
{
    if (object != nullptr) {
        object->transform().SetLocalScale(Engine::Vector3(scale, scale, scale));
    }
}

void PopIn(const Engine::Ref<Engine::GameObject>& object, float delay)
{
    if (object) {
        Engine::Tweens::Scale(object->transform(), 1.0f, 0.2f).SetDelay(delay).SetEase(Engine::Ease::OutQuint);
    }
}

void PlaySound(const Engine::Ref<Engine::AudioClip>& clip)
{
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(clip.get());
    }
}

std::vector<Engine::Transform*> CoinIcons(const Engine::GameObject* group)
{
    std::vector<Engine::Transform*> icons;
    if (group == nullptr) {
        return icons;
    }
    for (int i = 0; i < group->transform().childCount(); ++i) {
        icons.push_back(&group->transform().GetChild(i));
    }
    return icons;
}

} // namespace

int ResultScreen::RunCoins()
{
    const Player* player = Player::Instance();
    return player != nullptr ? player->Inventory().coins : 0;
}

void ResultScreen::SetCoinsText(int coins) { SetText(_coinsText, coins); }

void ResultScreen::ShowRun(bool withCoinsLabel)
{
    if (bonusBtn) {
        bonusBtn->SetActive(true);
    }
    const Player* player = Player::Instance();
    // A copy, so the labels and the counter's start come from one snapshot; without a player the
    // default inventory is shown.
    const ::Inventory run = player != nullptr ? player->Inventory() : ::Inventory{};
    SetText(_scoreText, run.score);
    SetText(_gemsText, run.gems);
    if (withCoinsLabel) {
        SetText(_coinsText, run.coins);
    }
    // A run of 200 coins starts counting at 120, and one of 50 starts at 0. The full 80 steps at
    // 0.02 seconds each take about 1.6 seconds.
    currentCoins = std::max(0, run.coins - CounterHeadStart);
    // The buttons must be locked before GetReward, which unlocks them at once when there are no
    // coin icons.
    DisableBtns();
    GetReward();
}

void ResultScreen::RecordCoinPositions()
{
    // Cleared first so that recording again replaces the list; the entries follow the child order,
    // which Reset uses to match them to icons.
    initialPosition.clear();
    for (const Engine::Transform* icon : CoinIcons(coinsGroup.get())) {
        initialPosition.push_back(icon->position());
    }
}

void ResultScreen::EnableBtns()
{
    for (const Engine::Ref<Engine::Button>& button : {bonusButton, mapBtn, nextBtn}) {
        if (button) {
            button->SetInteractable(true);
        }
    }
}

void ResultScreen::DisableBtns()
{
    for (const Engine::Ref<Engine::Button>& button : {bonusButton, mapBtn, nextBtn}) {
        if (button) {
            button->SetInteractable(false);
        }
    }
}

void ResultScreen::GetReward()
{
    // Everything that pops in has to start from zero, or a screen shown a second time would have
    // its panels at full size already.
    for (const Engine::Ref<Engine::GameObject>& panel : {mainPanel, inventory, bonus, bonusBtn}) {
        SetScale(panel.get(), 0.0f);
    }
    SetScale(highscoreText ? &highscoreText->gameObject() : nullptr, 0.0f);
    if (mainPanel) {
        Engine::Tweens::Scale(mainPanel->transform(), 1.0f, 0.3f).SetEase(Engine::Ease::OutQuint);
    }
    if (sparkleVfx) {
        Engine::Tweens::Scale(sparkleVfx->transform(), 60.0f, 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::Linear);
    }
    Highscore();
    PopIn(inventory, 0.4f);
    PopIn(bonus, 0.6f);
    PopIn(bonusBtn, 0.65f);
    if (coinsGroup) {
        coinsGroup->SetActive(true);
        Engine::Transform& group = coinsGroup->transform();
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Scale(group, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack))
            .Append(Engine::Tweens::Scale(group, 1.4f, 0.4f).SetEase(Engine::Ease::OutBack))
            .SetTarget(group);
    }

    // Started before the icons are looked at, because with no icons OnRewardShown stops this very
    // handle a few lines below.
    coinUpdateAnim = StartCoroutine(UpdateCoinsText());

    const std::vector<Engine::Transform*> icons = CoinIcons(coinsGroup.get());
    if (icons.empty()) {
        EnableBtns();
        OnRewardShown();
        return;
    }
    // The group can be used without a check here: a missing group yields no icons and has returned
    // above.
    const Engine::Vector3 landing =
        coinLabelImage ? coinLabelImage->transform().position() : coinsGroup->transform().position();
    const std::string location = SceneLocation();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Engine::Transform& icon = *icons[i];
        // Each icon runs 0.1 seconds behind the one before. The fourth (i = 3, step 0.3) moves
        // from 0.4 to 0.9, turns from 0.8 to 1.3 and shrinks from 1.3 to 1.6.
        const float step = 0.1f * static_cast<float>(i);
        const bool last = i + 1 == icons.size();
        Engine::Tweens::Scale(icon, 1.0f, 0.01f);
        Engine::Tweens::Move(icon, landing, 0.5f)
            .SetDelay(step + 0.1f)
            .SetEase(Engine::Ease::InOutCirc)
            .OnComplete([this, location] {
                PlaySound(coinsSfx);
                QVR::QVRManager::RegisterSceneLocation(location);
            });
        // The engine has no flash ease; over half a second a straight turn reads the same.
        Engine::Tweens::Rotate(icon, Engine::Vector3::zero(), 0.5f)
            .SetDelay(step + 0.5f)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] { OnCoinTurned(); });
        Engine::Tweens::Scale(icon, 0.0f, 0.3f)
            .SetDelay(step + 1.0f)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([this, last] {
                // The first icon to shrink already unlocks the buttons, at about 1.3 seconds,
                // while later icons may still be flying; only the last one ends the count.
                EnableBtns();
                if (last) {
                    OnRewardShown();
                }
            });
    }
}

void ResultScreen::OnRewardShown()
{
    // The counter may still be short of the total, so it is stopped before the final value is
    // written; otherwise its next step would overwrite the label with a smaller number.
    StopCoroutine(coinUpdateAnim);
    SetCoinsText(RunCoins());
}

void ResultScreen::Highscore()
{
    Engine::Text* text = highscoreText.get();
    if (text == nullptr) {
        return;
    }
    text->gameObject().SetActive(true);
    Engine::Transform& banner = text->transform();
    // The banner stays at the zero scale set by GetReward for 0.78 seconds, jumps to 6 almost at
    // once, then slams down to 0.8 as the sound starts.
    Engine::Tweens::Sequence()
        .AppendInterval(0.78f)
        .Append(Engine::Tweens::Scale(banner, 6.0f, 0.01f).SetEase(Engine::Ease::Linear))
        .AppendCallback([this] { PlaySound(scoreSfx); })
        .Append(Engine::Tweens::Scale(banner, 0.8f, 0.1f))
        .SetTarget(banner);
}

Engine::Routine ResultScreen::UpdateCoinsText()
{
    // The target is read again on every step, so coins added to the run during the count extend
    // it.
    while (currentCoins < RunCoins()) {
        ++currentCoins;
        SetCoinsText(currentCoins);
        co_await Engine::WaitForSeconds(updateInterval);
    }
}

void ResultScreen::Reset()
{
    StopCoroutine(coinUpdateAnim);
    // Left half-way, the animation would go on registering this screen's banner location.
    const std::vector<Engine::Transform*> icons = CoinIcons(coinsGroup.get());
    // Each icon's tweens are killed before it is moved, since a move still running would carry it
    // off again. An icon without a recorded position stays where it is.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Engine::Tweens::Kill(*icons[i]);
        if (i < initialPosition.size()) {
            icons[i]->SetPosition(initialPosition[i]);
        }
    }
}

void ResultScreen::ScoreTextAnimation()
{
    if (highscoreText) {
        Engine::Tweens::Scale(highscoreText->transform(), 1.1f, 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::Linear);
    }
}

void ResultScreen::DoubleReward()
{
    if (!Ads_Core::IsRewardedAdReady()) {
        NoAdDialog::Show();
        return;
    }
    // The ad can outlast the screen, so the callback holds a reference and checks it instead of
    // capturing this.
    const Engine::Ref<ResultScreen> self(this);
    Ads_Core::ShowRewarded([self](bool reward) {
        if (ResultScreen* screen = self.get(); screen != nullptr && reward) {
            screen->GrantDoubleReward();
        }
    });
}

void ResultScreen::GrantDoubleReward()
{
    Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    // The run's coins were paid into the wallet once when the run stopped.
    ::Inventory& wallet = PlayerData::Inventory();
    // The wallet is paid before the run is doubled. With 120 run coins it gains another 120 and
    // the run then shows 240; in the reverse order it would gain 240.
    wallet.coins += player->Inventory().coins;
    player->Inventory().coins *= 2;
    SetCoinsText(player->Inventory().coins);
    wallet.Save();
    // Hiding the button keeps the same run from being doubled again; ShowRun brings it back.
    if (bonusBtn) {
        bonusBtn->SetActive(false);
    }
}
