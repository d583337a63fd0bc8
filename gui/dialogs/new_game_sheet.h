// The new-game sheet "新規対局": the players' page (handicap and names, with
// labels that follow the handicap) and the record information page; and the
// dialog "対局者変更", which shows the players' page alone.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/play.h"
#include "engine/engine_list.h"
#include "model/settings.h"
#include "model/uiport.h"

namespace Ui {
class PlayerNamesPage;
class NewGameSheet;
}  // namespace Ui
class QComboBox;
class QLabel;
class QPushButton;

namespace tovu {

class CTovuInfoPage;
class TimeControlPage;

// "対局者名": the handicap list (平手 .. 六枚落ち), the two name boxes and,
// for each side, who plays it: 人間 or one of the engines of the list, with
// the button to that engine's options. An engine's side takes its name.
class PlayerNamesPage : public QWidget {
  Q_OBJECT
 public:
  // `ui` is told when a list file is cut.
  PlayerNamesPage(const GameRecord& record, const std::string& listFolder, UiPort* ui,
                  QWidget* parent = nullptr);
  ~PlayerNamesPage() override;

  // The chosen handicap, 0..7; -1 while none is chosen.
  int Handicap() const;
  void SetHandicap(int handicap);
  std::string BlackName() const;
  std::string WhiteName() const;
  // Without the handicap row (the change of players).
  void HideHandicap();
  // Without the choice of players (the change of players).
  void HidePlayerChoice();
  // The engines offered for each side, after 人間.
  void SetEngines(const EngineList& engines);
  // The engine chosen for `side` (with the options set in this page), or
  // none for a person.
  std::optional<EngineEntry> Engine(Side side) const;
  // Chooses entry `index` of the engine list for `side` (-1: 人間).
  void ChooseEngine(Side side, int index);
  // The options of the chosen engine were changed here.
  bool EnginesChanged() const { return enginesChanged_; }
  const EngineList& Engines() const { return engines_; }
  // The options dialog of `side`'s engine; tests answer it.
  void EditOptions(Side side);
  std::function<void(EngineEntry&)> editOptions;
  // 先手／後手 for an even game, 下手／上手 for a handicap.
  void ShowLabelsFor(int handicap);

  QComboBox* HandicapBox() const;
  QComboBox* BlackBox() const;
  QComboBox* WhiteBox() const;
  QLabel* BlackLabel() const;
  QLabel* WhiteLabel() const;
  QComboBox* PlayerBox(Side side) const;
  QPushButton* OptionsButton(Side side) const;

 private:
  void PlayerChosen(Side side);

  std::unique_ptr<Ui::PlayerNamesPage> ui_;
  EngineList engines_;
  bool enginesChanged_ = false;
  std::array<QString, 2> personName_;  // the name typed before an engine was chosen
};

class NewGameSheet : public QDialog {
  Q_OBJECT
 public:
  NewGameSheet(const GameRecord& record, const Settings& settings, const std::string& listFolder,
               UiPort* ui, QWidget* parent = nullptr);
  ~NewGameSheet() override;

  NewGameChoice Choice() const;
  PlayerNamesPage* playersPage() const { return players_; }
  CTovuInfoPage* infoPage() const { return info_; }
  TimeControlPage* timePage() const { return time_; }
  // OK with a handicap chosen (a record of その他 opens without one) and a
  // time control that can be played.
  void accept() override;

 private:
  std::unique_ptr<Ui::NewGameSheet> ui_;
  PlayerNamesPage* players_;
  CTovuInfoPage* info_;
  TimeControlPage* time_;
};

// "対局者変更": the two names of the record's handicap; OK true.
class ChangePlayersDialog : public QDialog {
  Q_OBJECT
 public:
  ChangePlayersDialog(const GameRecord& record, const std::string& listFolder, UiPort* ui,
                      QWidget* parent = nullptr);
  PlayerNamesPage* page() const { return page_; }

 private:
  PlayerNamesPage* page_;
};

}  // namespace tovu
