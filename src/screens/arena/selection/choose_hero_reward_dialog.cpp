#include "screens/arena/selection/choose_hero_reward_dialog.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/backend/i_firebase_manager.h"
#include "game/battle/records/battle_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/player/rewards/player_reward.h"
#include "game/player/rewards/reward_utils.h"
#include "game/session/i_local_player_provider.h"
#include "screens/heroes/orbs/hero_orbs_slider.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

std::string HeroName(int32_t heroId) {
  const auto hero = DataLoader::GetCharactersBaseDataByID(heroId);
  return hero ? hero->displayName : "";
}

}  // namespace

void ChooseHeroRewardCell::Bind(Binder& b) {
  b("toggle", toggle);
  b("title", title);
  b("orbsImage", orbsImage);
  b("locked", locked);
  b("orbsSlider", orbsSlider);
  b("DisabledPressed", &ChooseHeroRewardCell::DisabledPressed);
}

void ChooseHeroRewardCell::Init(int32_t newHeroId, std::optional<int32_t> newPreviousHeroId) {
  heroId = newHeroId;
  previousHeroId = newPreviousHeroId;
  toggle->SetInteractable(true);
  title->SetText(HeroName(heroId));
  locked->SetActive(false);
  orbsImage->SetSprite(RewardUtils::RewardToSprite(PlayerReward(RewardType::evoItem, 1, heroId, 0)));
  orbsImage->Object().SetMaterial(Material::Default);
  orbsSlider->Object().SetActive(true);
  if (const Ref<Player> player = FindLocalPlayer()) orbsSlider->Init(player, heroId);
}

void ChooseHeroRewardCell::DisabledPressed() {
  if (!previousHeroId) return;
  QuickAlertDialog::LoadQuickAlert(Format("Gold star {0} needed", HeroName(*previousHeroId)),
                                   Color{0.88f, 0.28f, 0.24f, 1}, &Object());
}

void ChooseHeroRewardDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("titleIcon", titleIcon);
  b("backgrounds", backgrounds);
  b("description", description);
  b("timerText", timerText);
  b("timer", timer);
  b("doneButton", doneButton);
  b("doneButtonText", doneButtonText);
  b("loadingSpinner", loadingSpinner);
  b("cells", cells);
  b("arrows", arrows);
  b("DonePressed", &ChooseHeroRewardDialog::DonePressed);
}

void ChooseHeroRewardDialog::Init(const Ref<ArenaLeague>& newLeague) {
  league = newLeague;
  liveEvent = nullptr;
  title->SetText(league->DisplayName());
  titleIcon->SetSprite(league->Icons().whiteSprite);
  if (const Ref<BattleData> battle = league->BattleDataForLeague()) {
    backgrounds->ShowBackground(battle->scenery, PropTypes::Empty, true, 0, false);
  }
  UpdateContent(league->HeroRewardOptions(), true);
  timerText->SetText("Ends in");
  const Weak<ChooseHeroRewardDialog> self = this;
  timer->SetRefreshMethod([self]() -> int64_t {
    if (!self || !self->league) return 0;
    const int64_t seconds = self->league->SecondsToEndOfCycle();
    if (seconds < 1 && self->IsDisplayedInStack()) self->Close();
    return std::max<int64_t>(0, seconds);
  });
  loadingSpinner->SetActive(false);
  Show();
}

void ChooseHeroRewardDialog::Init(const Ref<LiveEvent>& newLiveEvent) {
  league = nullptr;
  liveEvent = newLiveEvent;
  title->SetText(liveEvent->DisplayName());
  titleIcon->SetSprite("icons/symbols/calendar");
  backgrounds->ShowBackground(liveEvent->data->backgroundId, PropTypes::Empty, true, 0, false);
  UpdateContent(liveEvent->HeroOptions(), false);
  // Before the event the countdown is to its start; while it runs, to its end, when the dialog goes.
  const Weak<ChooseHeroRewardDialog> self = this;
  timer->SetRefreshMethod([self]() -> int64_t {
    if (!self || !self->liveEvent) return 0;
    const LiveEventData& data = *self->liveEvent->data;
    if (!self->liveEvent->IsLive()) {
      self->timerText->SetText("Starts in");
      return LocalSecondsUntilTimestamp(data.startTime);
    }
    self->timerText->SetText("Ends in");
    const int64_t seconds = LocalSecondsUntilTimestamp(data.endTime);
    if (seconds < 1 && self->IsDisplayedInStack()) self->Close();
    return seconds;
  });
  timerText->SetText(liveEvent->IsLive() ? "Ends in" : "Starts in");
  loadingSpinner->SetActive(false);
  Show();
}

void ChooseHeroRewardDialog::UpdateContent(const std::vector<int32_t>& newOptions, bool checkPrevHero) {
  options = newOptions;
  if (options.size() > cells.size()) {
    VortisanLogger::LogWarning(Format("{0} hero options have no card", options.size() - cells.size()));
    options.resize(cells.size());
  }
  shouldUpdateServer = options.size() != 1;
  doneButtonText->SetText(options.size() == 1 ? "Done" : "Choose");
  description->SetText(options.size() == 1 ? "Win Hero Orbs" : "Choose Hero");
  for (size_t i = 0; i < cells.size(); ++i) {
    ChooseHeroRewardCell& cell = *cells[i];
    cell.Object().SetActive(i < options.size());
    if (i >= options.size()) continue;
    cell.toggle->SetOnWithoutNotify(false);
    cell.Init(options[i], checkPrevHero && i > 0 ? std::optional(options[i - 1]) : std::nullopt);
  }
  for (size_t i = 0; i < arrows.size(); ++i) arrows[i]->SetActive(checkPrevHero && i + 1 < options.size());
  if (!options.empty()) cells[options.size() - 1]->toggle->SetOn(true);
}

void ChooseHeroRewardDialog::SetSending(bool sending) {
  doneButton->SetInteractable(!sending);
  loadingSpinner->SetActive(sending);
  for (const Weak<ChooseHeroRewardCell>& cell : cells) cell->toggle->SetInteractable(!sending);
}

void ChooseHeroRewardDialog::DonePressed() {
  int32_t heroId = 0;
  for (size_t i = 0; i < options.size(); ++i) {
    if (cells[i]->toggle->IsOn()) {
      heroId = cells[i]->HeroId();
      break;
    }
  }
  if (heroId == 0 && options.size() == 1) heroId = options.front();
  if (heroId < 1) return;
  SetSending(true);
  if (!shouldUpdateServer || (!league && !liveEvent)) return Succeeded();
  const Weak<ChooseHeroRewardDialog> self = this;
  const auto failed = [self](const std::string&) {
    if (!self) return;
    self->SetAlertDialog(CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID,
                                                                 "Sorry my lord, please try again later"));
    self->SetSending(false);
  };
  if (const Ref<ArenaLeague> chosenFor = league) {
    return backend->ChooseHeroReward(
        *chosenFor, heroId,
        [self, chosenFor](int32_t chosen) {
          chosenFor->ChooseHeroReward(chosen);
          if (self) self->Succeeded();
        },
        failed);
  }
  const Ref<LiveEvent> chosenFor = liveEvent;
  backend->ChooseHeroReward(
      *chosenFor, heroId,
      [self, chosenFor](int32_t chosen) {
        chosenFor->ChooseHeroReward(chosen);
        if (self) self->Succeeded();
      },
      failed);
}

void ChooseHeroRewardDialog::Succeeded() {
  if (const auto selected = std::exchange(onHeroSelected, nullptr)) selected();
  Close();
  SetSending(false);
  loadingSpinner->SetActive(false);
}

}  // namespace velmora
