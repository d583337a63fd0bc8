// The record information page "棋譜情報": title, event, opening and the five
// user fields, each a drop-down box offering its text list, with the labels
// the settings name. The new-game sheet shows it empty; the record
// information dialog fills it from the record.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "model/record.h"
#include "model/settings.h"

namespace Ui {
class RecordInfoPage;
}
class QComboBox;

namespace tovu {

// The page's texts (CP932), each at most 100 bytes.
struct RecordInfoTexts {
  std::string title, event, opening;
  std::array<std::string, UserFieldCount> userValue;
};

// A header text as the record keeps it: at most 100 bytes, never ending in
// the first byte of a double-byte character.
std::string CutHeaderText(const std::string& text);

class RecordInfoPage : public QWidget {
  Q_OBJECT
 public:
  // `listFolder` holds the text lists ("" or ending in "/").
  RecordInfoPage(const Settings& settings, const std::string& listFolder,
                 QWidget* parent = nullptr);
  ~RecordInfoPage() override;

  void SetTexts(const RecordInfoTexts& texts);
  RecordInfoTexts Texts() const;
  QComboBox* TitleBox() const;
  QComboBox* EventBox() const;
  QComboBox* OpeningBox() const;
  QComboBox* UserBox(int k) const;  // k = 1..5

 private:
  std::unique_ptr<Ui::RecordInfoPage> ui_;
};

}  // namespace tovu
