#include "display/command_icons.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace tovu {
namespace {

// A 16×15 button face with a short text, until the button images land.
QIcon Placeholder(const QString& text) {
  QPixmap pixmap(32, 30);
  pixmap.setDevicePixelRatio(2.0);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(60, 60, 60));
  p.setBrush(QColor(240, 226, 190));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 14), 2, 2);
  QFont font = QApplication::font();
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 0, 16, 15), Qt::AlignCenter, text);
  return QIcon(pixmap);
}

}  // namespace

QIcon CommandIcon(int id) {
  const QString own = QString(":/buttons/%1.png").arg(id);
  if (QFile::exists(own)) return QIcon(own);
  QStyle* style = QApplication::style();
  switch (id) {
    case 32785:
      return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 32786:
      return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 57666:
      return style->standardIcon(QStyle::SP_DialogHelpButton);
    case 57664:
      return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 42863:
      return style->standardIcon(QStyle::SP_MediaSkipBackward);
    case 42860:
      return style->standardIcon(QStyle::SP_MediaSeekBackward);
    case 42857:
      return style->standardIcon(QStyle::SP_ArrowLeft);
    case 42861:
      return style->standardIcon(QStyle::SP_MediaStop);
    case 42856:
      return style->standardIcon(QStyle::SP_ArrowRight);
    case 42858:
      return style->standardIcon(QStyle::SP_MediaSeekForward);
    case 42862:
      return style->standardIcon(QStyle::SP_MediaSkipForward);
    case 32811:
      return Placeholder(QString::fromUtf8("印"));
    case 32806:
      return Placeholder(QString::fromUtf8("写"));
    case 32807:
      return Placeholder(QString::fromUtf8("貼"));
    case 32803:
      return Placeholder(QString::fromUtf8("設"));
    case 32771:
      return Placeholder(QString::fromUtf8("新"));
    case 32773:
      return Placeholder(QString::fromUtf8("継"));
    case 32774:
      return Placeholder(QString::fromUtf8("再"));
    case 32776:
      return Placeholder(QString::fromUtf8("現"));
    case 32777:
      return Placeholder(QString::fromUtf8("投"));
    case 32781:
      return Placeholder(QString::fromUtf8("待"));
    default:
      return QIcon();
  }
}

}  // namespace tovu
