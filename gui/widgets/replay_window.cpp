#include "gui/widgets/replay_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <QToolButton>
#include "gui/graphics/button_images.h"

#include "gui/graphics/fonts.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/replay_driver.h"
#include "gui/widgets/window_place.h"
#include "model/text.h"

namespace tovu {
namespace {

struct ButtonPlace {
  ReplayButton which;
  int x, width;
  QStyle::StandardPixmap icon;
  const char* name;
};

// Left to right; STOP is the narrow one.
constexpr ButtonPlace kButtons[] = {
    {ReplayButton::BackRun, 8, 24, QStyle::SP_MediaSeekBackward, "BACKR"},
    {ReplayButton::Back, 40, 24, QStyle::SP_MediaSkipBackward, "BACK"},
    {ReplayButton::Stop, 72, 20, QStyle::SP_MediaStop, "STOP"},
    {ReplayButton::Next, 100, 24, QStyle::SP_MediaSkipForward, "NEXT"},
    {ReplayButton::NextRun, 132, 24, QStyle::SP_MediaSeekForward, "NEXTR"},
};

// Our own picture faces in their states, at 1x and 2x; the standard icon
// only if the resources lack them.
QIcon PictureButtonIcon(const ButtonPlace& place) {
  const QString name = QString::fromLatin1(place.name);
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0}) {
    const QPixmap up = PictureButtonImage(name, 'U', ratio);
    if (up.isNull()) return QApplication::style()->standardIcon(place.icon);
    icon.addPixmap(up, QIcon::Normal);
    icon.addPixmap(PictureButtonImage(name, 'D', ratio), QIcon::Active, QIcon::On);
    icon.addPixmap(PictureButtonImage(name, 'F', ratio), QIcon::Selected);
    icon.addPixmap(PictureButtonImage(name, 'X', ratio), QIcon::Disabled);
  }
  return icon;
}

}  // namespace

ReplayWindow::ReplayWindow(Game& game, ReplayDriver& driver, int instanceNumber, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      game_(game),
      driver_(driver),
      offset_(InstanceOffset(instanceNumber)),
      speedBar_(new QScrollBar(Qt::Horizontal, this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("棋譜の再現"));
  setFixedSize(160, 70);
  setFocusPolicy(Qt::StrongFocus);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  for (const ButtonPlace& place : kButtons) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(place.name));
    button->setGeometry(place.x, 9, place.width, 23);
    button->setIcon(PictureButtonIcon(place));
    button->setIconSize(QSize(place.width, 23));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    const ReplayButton which = place.which;
    connect(button, &QToolButton::clicked, this, [this, which] { Press(which); });
    buttons_[static_cast<int>(which)] = button;
  }

  auto* label = new QLabel(tr("速度"), this);
  label->setGeometry(4, 42, 40, 20);
  label->setFont(FontFor(FontSetting{Sj("ＭＳ ゴシック"), -14, 0, 0}, FontHinting::System));
  speedBar_->setGeometry(48, 40, 106, 20);
  speedBar_->setRange(0, 100);
  speedBar_->setSingleStep(1);
  speedBar_->setPageStep(10);
  speedBar_->setValue(SpeedBarPosition(game_.settings.replaySpeed));
  speedBar_->setFocusPolicy(Qt::NoFocus);
  // Line and page steps and the dragged thumb set the speed; the others
  // (to the ends) change nothing.
  connect(speedBar_, &QScrollBar::actionTriggered, this, [this](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub:
      case QAbstractSlider::SliderMove:
        driver_.replay().SetSpeedFromBar(speedBar_->sliderPosition());
        break;
      default:
        speedBar_->setSliderPosition(speedBar_->value());
        break;
    }
  });

  // Placed from 再現ウィンドウ, 40 pixels further for every further copy.
  qint64 x = qint64{game_.settings.replayWindowX} + offset_;
  qint64 y = qint64{game_.settings.replayWindowY} + offset_;
  if (screen() != nullptr) {
    const QRect desktop = screen()->availableGeometry();
    if (x >= desktop.right() + 1) x = 10;
    if (y >= desktop.bottom() + 1) y = 10;
  }
  // Its title bar on a screen, whatever the screens around it.
  move(FitToScreens(std::max<qint64>(x, 0), std::max<qint64>(y, 0), size(), size(),
                    AvailableScreenAreas(), TitleBarHeight(*this))
           .topLeft());
  game_.ui().ShowStatusText(ReplaySpeedText(game_.settings.replaySpeed));
}

ReplayWindow* ReplayWindow::OpenReplayWindow(Game& game, ReplayDriver& driver,
                                             const std::function<bool()>& openRecord,
                                             int instanceNumber, QWidget* parent) {
  if (!tovu::OpenReplayWindow(game, openRecord)) return nullptr;
  auto* window = new ReplayWindow(game, driver, instanceNumber, parent);
  window->show();
  return window;
}

void ReplayWindow::Press(ReplayButton which) {
  const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  driver_.replay().PressButton(which, shift);
}

void ReplayWindow::keyPressEvent(QKeyEvent* event) {
  // Letters carry their virtual-key numbers in Qt's key codes too.
  const int code =
      event->key() < 0x01000000 ? event->key() : static_cast<int>(event->nativeVirtualKey());
  game_.ui().ShowStatusText("OnKey " + std::to_string(code));
  const QString text = event->text();
  if (text.isEmpty() || !text.at(0).isPrint()) return;
  game_.ui().ShowStatusText("OnChar " + std::to_string(text.at(0).unicode()));
  if (text.at(0) == QLatin1Char('d') || text.at(0) == QLatin1Char('D')) Press(ReplayButton::Next);
}

void ReplayWindow::closeEvent(QCloseEvent* event) {
  // While a replay runs the window stays.
  if (!CloseReplayWindow(game_)) {
    event->ignore();
    return;
  }
  // Kept without this copy's offset, which the next opening adds again.
  game_.settings.replayWindowX = pos().x() - offset_;
  game_.settings.replayWindowY = pos().y() - offset_;
  event->accept();
  emit Closed();
}

}  // namespace tovu
