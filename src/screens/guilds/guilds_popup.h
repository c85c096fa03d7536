#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/view.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_guilds_backend.h"
#include "game/guilds/guild_form.h"
#include "screens/guilds/guild_widgets.h"
#include "screens/ui/guilds/guild_joining.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaManager;
class BigActionButton;
class CharacterAlertDialog;
class IAnalyticsManager;
class IGameFlow;
class IGameSceneManager;
class IGuildChangeIntervalChecker;
class IGuildMembershipService;
class ILocalPlayerProvider;
class IReporter;
class ITimeProvider;
class Player;
struct ArenaMessage;

namespace engine {
class ScrollView;
class TextInput;
class Toggle;
class ToggleGroup;
}  // namespace engine

// The form of a guild being founded or edited.
class GuildInfoForm : public Component {
 public:
  void Bind(Binder& b) override;
  // A blank guild under a banner drawn at random.
  void DisplayDefaultValues();
  void InitWithGuildData(const GuildItemData& guild);
  void RefreshDisplay();
  void ChangeBanner(const GuildBannerData& banner);
  void ShiftTypeRight() { ShiftGuildTypeField(1); }
  void ShiftTypeLeft() { ShiftGuildTypeField(-1); }
  void PowerRight() { ShiftPower(1); }
  void PowerLeft() { ShiftPower(-1); }
  void EditBannerPressed() { onEditBannerPressed(); }
  const GuildItemData& GuildData() const { return form.Guild(); }
  bool IsSubmittable() const { return form.IsSubmittable(); }

  Event<bool> onSubmittableChanged;
  // A tap on the banner; the screen that holds the form opens the chooser.
  Event<> onEditBannerPressed;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void UpdateSubmittable();
  void ShiftGuildTypeField(int step);
  void ShiftPower(int step);

  GuildForm form;
  bool isSubmittable = false;
  Weak<engine::TextInput> nameInput, descriptionInput, powerInput, joinTypeInput;
  Weak<GuildBanner> banner;
};

// The create tab: the form, and the button that founds the guild for its price in gold.
class GuildCreate : public Component {
 public:
  void Bind(Binder& b) override;
  void OnCreateGuildPressed();
  void OnEditBannerPressed();
  bool OnBackgroundTapped();
  Weak<GuildInfoForm> Form() const { return form; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void CreateGuild();
  // The founding counts as a join also when the tab is gone by the time the server answers; what the player is shown
  // of it is the tab's.
  static Task<> Found(Task<BackendResult<bool>> founding, Weak<GuildCreate> self, IGuildMembershipService* membership);
  void OnGuildCreated();

  Weak<BigActionButton> createButton;
  Weak<GuildInfoForm> form;
  Weak<CharacterAlertDialog> alert;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGuildChangeIntervalChecker> intervalChecker;
  Inject<IGuildMembershipService> membership;
};

// The join tab: the guilds the server offers, or those whose names hold the search.
class GuildsList : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadGuilds();
  void SearchGuilds();
  const std::vector<Weak<GuildListItem>>& Rows() const { return rows; }

 protected:
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void BeforeLoading();
  Task<> ShowAnswer(Task<BackendResult<IGuildsBackend::GuildList>> answer, Ref<int64_t> number, int64_t thisLoad);
  void Show(const std::vector<Ref<GuildItemData>>& guilds);
  void Fail(const ErrorData& error);

  Weak<SceneObject> loading, error, empty, container;
  Weak<engine::TextInput> searchInput;
  TemplateRef rowTemplate;
  std::vector<Weak<GuildListItem>> rows;
  // Answers to a list that is gone, or to a load that another overtook, change nothing.
  Ref<int64_t> loadNumber = MakeRef<int64_t>(0);
  Inject<IGuildsBackend> backend;
};

// The members tab: the player's own guild, its members, and leaving it.
class GuildMembersProfile : public Component {
 public:
  void Bind(Binder& b) override;
  void DisplayGuildAndLoadMembers(const GuildItemData& guild);
  void OnLeaveClicked();
  void OnEditClicked();
  bool OnBackgroundTapped();

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void Leave();
  // What the player is shown of the answer, only while the tab is.
  static Task<> AfterLeaving(Task<BackendResult<bool>> leaving, Weak<GuildMembersProfile> self);
  void OnMembersLoaded(const GuildExtendedData& detail);
  void OnLocalPlayerUpdated();

  Weak<GuildDetailedInfoPanel> infoPanel;
  Weak<GuildMemberList> memberList;
  Weak<SceneObject> editButton;
  GuildItemData shownGuild;
  Weak<CharacterAlertDialog> alert;
  Inject<ArenaManager> arena;
  Inject<IGuildMembershipService> membership;
  Inject<IGuildChangeIntervalChecker> intervalChecker;
  Inject<IGameSceneManager> sceneManager;
};

// Shows the content of the first visible tab that is on.
class GuildTabs : public Component {
 public:
  struct TabTuple {
    Weak<engine::Toggle> tabButton;
    Weak<SceneObject> displayItem;
  };

  void Bind(Binder& b) override;
  void TabToggleChanged(bool isSelected);
  void SelectTabIndex(size_t index);

 protected:
  void OnCreated() override;

 private:
  std::vector<TabTuple> tabs;
};

// The guild popup: founding and joining for a player without a guild, the members and the guild's events for a
// member.
class Guilds : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "Guilds"; }
  enum class Tab { Create = 0, Join = 1, Members = 2, Events = 3 };

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void RefreshShownTabs();
  // The events tab is marked while a campaign of the guild asks for the player.
  void RefreshEventsNotification();
  void ShowTab(Tab tab);
  bool IsMemberTabShown() const;

 private:
  Weak<GuildTabs> tabs;
  Weak<SceneObject> eventsNotification;
  Weak<GuildCreate> createTab;
  Weak<GuildMembersProfile> membersTab;
  std::vector<Weak<engine::Toggle>> toggles;
  Inject<ArenaManager> arena;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// Any guild, with its members, and the way into it: joining an open guild, asking an invite-only one for an
// invitation. Opened from a list, a player's profile or an invitation.
class GuildProfile : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GuildProfile"; }
  void Bind(Binder& b) override;
  void DisplayGuildAndLoadMembers(const Ref<GuildItemData>& guild);
  // From an invitation, before the guild's summary is known; the summary follows.
  void DisplayFromMessageAndLoadMembers(const ArenaMessage& message);
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void OnJoinClicked();
  void OnRequestInviteClicked();
  // Writes to support about the guild shown.
  void OnReportClicked();

 protected:
  void OnCreated() override;

 private:
  void RefreshJoinButtonStatus();
  void StartLoads();
  Task<> LoadGuildData(std::string guildId);

  struct Loads {
    bool members = false;
    bool summary = false;
  };

  Weak<GuildDetailedInfoPanel> infoPanel;
  Weak<GuildMemberList> memberList;
  Weak<BigActionButton> joinButton, requestButton;
  Weak<SceneObject> okButton;
  GuildItemData shownGuild;
  int64_t summaryLoad = 0;
  Loads pendingLoads;
  Weak<CharacterAlertDialog> alert;
  GuildJoining joining;
  Inject<ArenaManager> arena;
  Inject<IGameFlow> gameFlow;
  Inject<IGuildsBackend> backend;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IReporter> reporter;
};

// One entry of a picker: its picture and the value it stands for.
class ScrollSelectionItem : public Component {
 public:
  using Value = std::variant<int32_t, std::string>;

  void Bind(Binder& b) override;
  void Init(SpriteRef sprite, Color tint, Value value, Weak<engine::ToggleGroup> group);
  void Select();
  const Value& ItemValue() const { return value; }

  Event<const Value&> onItemSelected;

 protected:
  void OnCreated() override;

 private:
  Weak<Image> image;
  Weak<engine::Toggle> toggle;
  Value value;
};

// A row of entries to pick one of, which scrolls to keep the one picked in view.
class ScrollSelection : public Component {
 public:
  void Bind(Binder& b) override;
  void AddItem(SpriteRef sprite, const ScrollSelectionItem::Value& value) {
    AddItem(std::move(sprite), Color::WHITE, value);
  }
  void AddItem(SpriteRef sprite, Color tint, const ScrollSelectionItem::Value& value);
  void SetTitle(const std::string& text);
  void SelectIndex(size_t index, bool focus);
  void ScrollToItem(const ScrollSelectionItem& item);
  const std::vector<Weak<ScrollSelectionItem>>& Items() const { return items; }

  Event<const ScrollSelectionItem::Value&> onSelectionChanged;

 private:
  Weak<SceneObject> content;
  Weak<engine::ToggleGroup> toggleGroup;
  Weak<Text> title;
  Weak<engine::ScrollView> scroll;
  TemplateRef itemTemplate;
  std::vector<Weak<ScrollSelectionItem>> items;
};

// Chooses a banner's symbol, colour and shape, with the banner drawn as it would be. Nothing is kept until it is saved.
class GuildEditBannerDialog : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GuildEditBannerDialog"; }
  void Bind(Binder& b) override;
  void InitAndDisplay(const GuildBannerData& banner, std::function<void(const GuildBannerData&)> onSave);
  void OnSaveClicked();

 protected:
  void OnCreated() override;

 private:
  void Changed(int picker, const ScrollSelectionItem::Value& value);

  Weak<ScrollSelection> symbols, colors, shapes;
  Weak<GuildBanner> preview;
  SpriteRef colorSprite, emptySymbolSprite;
  GuildBannerData bannerData;
  bool editing = false;
  std::function<void(const GuildBannerData&)> onSave;
};

// The leader's changes to the guild: its name, description, join type, required power and banner.
class GuildEdit : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GuildEdit"; }
  void Bind(Binder& b) override;
  void InitAndDisplay(const GuildItemData& guild);
  void OnSaveChangesPressed();
  void OnEditBannerPressed();
  void BackgroundTapped() override;

  Event<const GuildItemData&> onGuildUpdated;

 protected:
  void OnCreated() override;

 private:
  Task<> Save(Task<BackendResult<bool>> saving, GuildItemData guild);

  Weak<Button> saveButton;
  Weak<GuildInfoForm> form;
  Weak<CharacterAlertDialog> alert;
  Inject<IGuildsBackend> backend;
};

// The banner chooser of the guilds' scene.
Weak<GuildEditBannerDialog> BannerChooserOf(const Component& owner);
// Opens that chooser on the form's banner; the banner chosen goes into the form.
void ChooseBanner(const Component& owner, const Weak<GuildInfoForm>& form);

}  // namespace velmora
