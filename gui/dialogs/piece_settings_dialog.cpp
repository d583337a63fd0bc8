#include "gui/dialogs/piece_settings_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/graphics/piece_images.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/vector_piece_choice.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "model/game.h"
#include "model/text.h"
#include "model/uiport.h"
#include "platform/settings_file.h"

namespace tovu {
namespace {

constexpr std::size_t kPieceBitmapCapacity = kMaxPathBytes;

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

PieceSettingsDialog::PieceSettingsDialog(int choice, bool external, const QString& path,
                                         const QString& storedPath, QWidget* parent)
    : QDialog(parent), storedPath_(storedPath) {
  setWindowTitle(tr("駒の設定"));
  setObjectName(Q("pieceSettings"));
  chooseFile_ = [this](const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(this, title, folder, filter, nullptr,
                                        QFileDialog::ReadOnly);
  };
  auto* pieces = new QGroupBox(tr("駒"), this);
  auto* piecesLayout = new QVBoxLayout(pieces);
  colours16_ = new QRadioButton(tr("&16色用"), pieces);
  colours16_->setObjectName(Q("colours16"));
  standard_ = new QRadioButton(tr("標準(&S)"), pieces);
  standard_->setObjectName(Q("standard"));
  // The vector set draws sharp at any size; its kanji are outlines.
  vectorOne_ = new QRadioButton(tr("一文字駒(ベクター)(&1)"), pieces);
  vectorOne_->setObjectName(Q("vectorOneKanji"));
  vectorTwo_ = new QRadioButton(tr("二文字駒(ベクター)(&2)"), pieces);
  vectorTwo_->setObjectName(Q("vectorTwoKanji"));
  piecesLayout->addWidget(colours16_);
  piecesLayout->addWidget(standard_);
  piecesLayout->addWidget(vectorOne_);
  piecesLayout->addWidget(vectorTwo_);
  switch (choice) {
    case Colours16Choice:
      colours16_->setChecked(true);
      break;
    case VectorOneKanjiChoice:
      vectorOne_->setChecked(true);
      break;
    case VectorTwoKanjiChoice:
      vectorTwo_->setChecked(true);
      break;
    default:
      standard_->setChecked(true);
      break;
  }

  auto* outside = new QGroupBox(tr("外部駒"), this);
  auto* outsideLayout = new QVBoxLayout(outside);
  auto* row = new QHBoxLayout;
  external_ = new QCheckBox(tr("外部駒使用(&G)"), outside);
  external_->setObjectName(Q("external"));
  external_->setChecked(external);
  auto* browse = new QPushButton(tr("参照(&R)..."), outside);
  browse->setObjectName(Q("browse"));
  browse_ = browse;
  row->addWidget(external_);
  row->addStretch();
  row->addWidget(browse);
  path_ = new QLineEdit(path, outside);
  path_->setObjectName(Q("path"));
  path_->setMinimumWidth(320);
  outsideLayout->addLayout(row);
  outsideLayout->addWidget(path_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Q("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(external_, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
  connect(browse, &QPushButton::clicked, this, &PieceSettingsDialog::Browse);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pieces);
  layout->addWidget(outside);
  layout->addWidget(buttons);
  UpdateEnabling();
}

int PieceSettingsDialog::Choice() const {
  if (colours16_->isChecked()) return Colours16Choice;
  if (vectorOne_->isChecked()) return VectorOneKanjiChoice;
  if (vectorTwo_->isChecked()) return VectorTwoKanjiChoice;
  return StandardChoice;
}

bool PieceSettingsDialog::External() const {
  return external_->isChecked();
}

QString PieceSettingsDialog::Path() const {
  return path_->text();
}

void PieceSettingsDialog::UpdateEnabling() {
  const bool on = external_->isChecked();
  for (QRadioButton* button : {colours16_, standard_, vectorOne_, vectorTwo_})
    button->setEnabled(!on);
  browse_->setEnabled(on);
  path_->setEnabled(on);
}

void PieceSettingsDialog::Browse() {
  // Linux names are case-sensitive, so the lower-case form is listed too.
  const QString chosen = chooseFile_(tr("外部駒ファイルの設定"), FolderOfPath(storedPath_),
                                     Q("BITMAP(*.BMP) (*.BMP *.bmp)"));
  if (!chosen.isEmpty()) path_->setText(chosen);
}

int PieceChoiceFor(int pieceSet, VectorPieces vector) {
  if (pieceSet == PieceSet16Colours) return PieceSettingsDialog::Colours16Choice;
  if (vector == VectorPieces::OneKanji) return PieceSettingsDialog::VectorOneKanjiChoice;
  if (vector == VectorPieces::TwoKanji) return PieceSettingsDialog::VectorTwoKanjiChoice;
  return PieceSettingsDialog::StandardChoice;
}

int PieceSetForChoice(int choice) {
  return choice == PieceSettingsDialog::Colours16Choice ? PieceSet16Colours : PieceSetStandard;
}

VectorPieces VectorPiecesForChoice(int choice) {
  if (choice == PieceSettingsDialog::VectorOneKanjiChoice) return VectorPieces::OneKanji;
  if (choice == PieceSettingsDialog::VectorTwoKanjiChoice) return VectorPieces::TwoKanji;
  return VectorPieces::None;
}

void PieceSettingsCommand::OpenPieceSettings() {
  Settings& s = game_.settings;
  const QString stored = FromCp932(s.pieceBitmap);
  const VectorPieces vectorBefore = images_.ChosenVectorPieces();
  PieceSettingsDialog dialog(PieceChoiceFor(s.pieceSet, vectorBefore), s.externalPieces != 0,
                             stored, stored, &window_);
  int result = QDialog::Rejected;
  if (driver_) {
    driver_(dialog);
    result = dialog.result();
  } else {
    result = dialog.exec();
  }
  if (result != QDialog::Accepted) return;
  const Settings before = s;
  s.pieceSet = static_cast<std::uint8_t>(PieceSetForChoice(dialog.Choice()));
  s.externalPieces = dialog.External() ? 1 : 0;
  s.pieceBitmap = CutToBytes(ToCp932(dialog.Path()), kPieceBitmapCapacity);
  const VectorPieces vector = VectorPiecesForChoice(dialog.Choice());
  images_.SetVectorPieces(vector);
  if (vector != vectorBefore) SaveVectorPieceChoice(vector);
  ApplyPieceSettings(before, vectorBefore);
}

void PieceSettingsCommand::ApplyPieceSettings(const Settings& before, VectorPieces vectorBefore) {
  Settings& s = game_.settings;
  const bool vectorChanged = s.externalPieces == 0 && vectorBefore != images_.ChosenVectorPieces();
  if (!PieceSetChanged(before, s) && !vectorChanged) return;
  BoardView* view = window_.boardView();
  view->hide();
  images_.LoadPieceImages(s);
  s.infoFont.size = InfoFontSizeAfterPieceChange(before, s, images_.CellWidth());
  view->RedrawAll();
  view->show();
  if (!window_.isMaximized()) {
    const QPoint topLeft = window_.pos();
    window_.resize(window_.sizeHint());
    window_.move(topLeft);
  }
  for (const PieceImages::Message& m : images_.Messages()) ErrorBox(ui_, m.text, m.caption);
}

}  // namespace tovu
