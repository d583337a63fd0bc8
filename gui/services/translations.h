// The translators of the program's texts and of Qt's own, installed for the
// display language: the user's choice from the profile ("View/Language"),
// or the desktop's locale.
#pragma once

#include <QTranslator>
#include <memory>
#include <optional>

#include "app/display_language.h"

namespace tovu {

// The language chosen in the profile, if any, and the choice stored.
std::optional<DisplayLanguage> LoadLanguageChoice();
void SaveLanguageChoice(std::optional<DisplayLanguage> choice);

// The language the window shows: the profile's choice, else the locale.
DisplayLanguage CurrentDisplayLanguage();

class Translations {
 public:
  Translations();
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Installs the translators of `language`, removing those of another.
  void Install(DisplayLanguage language);
  DisplayLanguage Language() const { return language_; }

 private:
  void Remove();

  DisplayLanguage language_ = DisplayLanguage::Japanese;
  std::unique_ptr<QTranslator> qt_;       // Qt's own dialogs and buttons
  std::unique_ptr<QTranslator> core_;     // the core's texts
  std::unique_ptr<QTranslator> widgets_;  // the windows' and dialogs' texts
};

}  // namespace tovu
