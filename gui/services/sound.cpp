#include "gui/services/sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "gui/graphics/qt_text.h"
#include "gui/graphics/resources.h"
#include "model/text.h"
#include "platform/file_reader.h"

namespace tovu {
namespace {

// A RIFF WAVE file by its first twelve bytes; a built-in resource, or a
// regular file (a named pipe would block the program, a device play noise).
bool IsWave(const QString& path) {
  QByteArray head;
  if (path.startsWith(":/")) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    head = file.read(12);
  } else {
    std::string start;
    if (!ReadFileStart(ToFileName(path), 12, start)) return false;
    head = QByteArray(start.data(), static_cast<qsizetype>(start.size()));
  }
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

class QtSoundOutput : public SoundOutput {
 public:
  QtSoundOutput() : silent_(qEnvironmentVariable("TOVU_NO_SOUND") == "1") {}

  void Beep() override {
    if (!silent_) QApplication::beep();
  }

  void PlayWave(const QString& path) override {
    if (silent_ || !HasDevice()) return;
    const QUrl url = path.startsWith(":/") ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
    if (!effect_) effect_ = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
    if (effect_->source() != url) effect_->setSource(url);
    effect_->play();  // cuts off a sound still playing
  }

 private:
  bool HasDevice() {
    if (!deviceChecked_) {
      deviceChecked_ = true;
      hasDevice_ = !QMediaDevices::audioOutputs().isEmpty();
    }
    return hasDevice_;
  }

  bool silent_;
  bool deviceChecked_ = false;
  bool hasDevice_ = false;
  std::unique_ptr<QSoundEffect> effect_;
};

const std::string& ProductCaption() {
  return Sj("Tovu for Windows95");
}

}  // namespace

std::unique_ptr<SoundOutput> MakeQtSoundOutput() {
  return std::make_unique<QtSoundOutput>();
}

Sound::Sound(const Settings& settings, ErrorBoxHook errorBox, std::unique_ptr<SoundOutput> output)
    : settings_(settings), errorBox_(std::move(errorBox)), output_(std::move(output)) {
  InitResources();
}

bool Sound::LoadPieceSound(const QString& resource) {
  builtIn_ = IsWave(resource) ? resource : QString();
  if (builtIn_.isEmpty())
    errorBox_(ToCp932(QCoreApplication::translate("tovu::Sound", "komaoto が読み込めません。")),
              ProductCaption());
  return !builtIn_.isEmpty();
}

void Sound::WarningSound() {
  if (settings_.warningSound != 0) output_->Beep();
}

void Sound::PieceSound() {
  switch (settings_.pieceSound) {
    case NoPieceSound:
      return;
    case PieceSoundBeep:
      output_->Beep();
      return;
    case PieceSoundUserWave:
      PlayUserWave();
      return;
    default:  // PieceSoundWave, and any other value, is the built-in sound
      if (builtIn_.isEmpty())
        WarningSound();
      else
        output_->PlayWave(builtIn_);
  }
}

void Sound::PlayUserWave() {
  const QString path = FromCp932(settings_.userWave);
  if (IsWave(path)) {
    reportedWave_.clear();
    output_->PlayWave(path);
    return;
  }
  if (reportedWave_ == settings_.userWave) return;
  reportedWave_ = settings_.userWave;
  errorBox_(
      ToCp932(QCoreApplication::translate("tovu::Sound", "WAVEファイル(%1)の再生に失敗しました。")
                  .arg(FromCp932(settings_.userWave))),
      ProductCaption());
}

}  // namespace tovu
