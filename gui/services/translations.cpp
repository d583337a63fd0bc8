#include "gui/services/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <cstdlib>

namespace tovu {

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<DisplayLanguage> LoadLanguageChoice() {
  QSettings profile;
  return LanguageFromCode(profile.value("View/Language").toString().toStdString());
}

void SaveLanguageChoice(std::optional<DisplayLanguage> choice) {
  QSettings profile;
  if (choice)
    profile.setValue("View/Language", QString::fromLatin1(LanguageCode(*choice).data()));
  else
    profile.remove("View/Language");
}

DisplayLanguage CurrentDisplayLanguage() {
  return ChooseDisplayLanguage(LoadLanguageChoice(), Env("LANGUAGE"), Env("LC_ALL"),
                               Env("LC_MESSAGES"), Env("LANG"));
}

Translations::Translations() = default;

Translations::~Translations() {
  Remove();
}

void Translations::Remove() {
  for (auto* t : {qt_.get(), core_.get(), widgets_.get()})
    if (t) QCoreApplication::removeTranslator(t);
  qt_.reset();
  core_.reset();
  widgets_.reset();
}

void Translations::Install(DisplayLanguage language) {
  Remove();
  language_ = language;
  const bool english = language == DisplayLanguage::English;
  // Qt's own texts (the file, colour and font dialogs, the message boxes'
  // buttons) follow: English is Qt's own language; in Japanese they take the
  // desktop's locale, as they always have.
  if (!english) {
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qt_.get());
    return;
  }
  core_ = std::make_unique<QTranslator>();
  if (core_->load(":/i18n/tovu_en.qm")) QCoreApplication::installTranslator(core_.get());
  widgets_ = std::make_unique<QTranslator>();
  if (widgets_->load(":/i18n/tovu_widgets_en.qm"))
    QCoreApplication::installTranslator(widgets_.get());
}

}  // namespace tovu
