#include "buttons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>

namespace artwork {
namespace {

using Drawing = std::function<void(QPainter&)>;  // in 16×15 (or button) units

const QColor Outline(40, 40, 48);
const QColor Wood(238, 202, 132);
const QColor BoardOrange(228, 150, 40);
const QColor Blue(30, 90, 170);
const QColor Green(20, 140, 60);

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first)
      path.moveTo(p), first = false;
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 0.9) {
  p.fillPath(path, fill);
  p.strokePath(path, QPen(Outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath Rect(double x, double y, double w, double h, double r = 0.0) {
  QPainterPath path;
  if (r > 0)
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
  else
    path.addRect(QRectF(x, y, w, h));
  return path;
}

QPainterPath Piece(double cx, double top, double w, double h) {
  return Polygon({{cx, top},
                  {cx + w * 0.40, top + h * 0.22},
                  {cx + w * 0.5, top + h},
                  {cx - w * 0.5, top + h},
                  {cx - w * 0.40, top + h * 0.22}});
}

void Grid(QPainter& p, double x, double y, double size, int lines) {
  p.setPen(QPen(QColor(90, 50, 10), 0.5));
  for (int i = 1; i < lines; ++i) {
    const double d = size * i / lines;
    p.drawLine(QPointF(x + d, y), QPointF(x + d, y + size));
    p.drawLine(QPointF(x, y + d), QPointF(x + size, y + d));
  }
}

void Board(QPainter& p, double x, double y, double size) {
  Shape(p, Rect(x, y, size, size), BoardOrange, 0.8);
  Grid(p, x, y, size, 3);
}

QPainterPath Triangle(double x, double y, double w, double h, bool right) {
  return right ? Polygon({{x, y}, {x + w, y + h / 2}, {x, y + h}})
               : Polygon({{x + w, y}, {x, y + h / 2}, {x + w, y + h}});
}

void Letter(QPainter& p, const QString& text, const QRectF& circle, const QColor& colour) {
  p.setPen(QPen(Outline, 0.8));
  p.setBrush(colour);
  p.drawEllipse(circle);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(100);
  QPainterPath glyph;
  glyph.addText(0, 0, font, text);
  const QRectF br = glyph.boundingRect();
  const double s = circle.height() * 0.62 / br.height();
  QTransform t;
  t.translate(circle.center().x(), circle.center().y());
  t.scale(s, s);
  t.translate(-br.center().x(), -br.center().y());
  p.fillPath(t.map(glyph), Qt::white);
}

void PieceWithSign(QPainter& p, const std::function<void(QPainter&)>& sign) {
  Shape(p, Piece(6.5, 1.0, 10.0, 12.5), Wood);
  sign(p);
}

struct Icon {
  const char* name;
  Drawing draw;
};

// Main toolbar, in its order.
std::vector<Icon> MainToolbar() {
  return {
      {"open",
       [](QPainter& p) {
         Shape(p, Polygon({{1, 2.5}, {5.5, 2.5}, {7, 4}, {13, 4}, {13, 13}, {1, 13}}),
               QColor(214, 164, 50));
         Shape(p, Polygon({{3.5, 6.5}, {15.5, 6.5}, {13, 13}, {1, 13}}), QColor(250, 214, 96));
       }},
      {"save",
       [](QPainter& p) {
         Shape(p, Rect(1.5, 1.5, 13, 12, 1.2), Blue);
         Shape(p, Rect(4, 1.5, 8, 4.5), QColor(230, 230, 235), 0.6);
         p.fillRect(QRectF(9.4, 2.3, 1.6, 3), Outline);
         Shape(p, Rect(3.5, 8, 9, 5.5), Qt::white, 0.6);
         p.setPen(QPen(QColor(120, 120, 140), 0.6));
         p.drawLine(QPointF(5, 10), QPointF(11, 10));
         p.drawLine(QPointF(5, 11.8), QPointF(11, 11.8));
       }},
      {"print",
       [](QPainter& p) {
         Shape(p, Rect(4, 0.8, 8, 5), Qt::white, 0.7);
         Shape(p, Rect(1, 5, 14, 6.5, 1.2), QColor(172, 172, 180));
         p.fillRect(QRectF(12, 6.5, 1.5, 1.2), Green);
         Shape(p, Rect(4, 9, 8, 5.2), Qt::white, 0.7);
         p.setPen(QPen(QColor(110, 110, 130), 0.6));
         p.drawLine(QPointF(5.5, 11), QPointF(10.5, 11));
         p.drawLine(QPointF(5.5, 12.6), QPointF(9, 12.6));
       }},
      {"copy_board",
       [](QPainter& p) {
         Board(p, 1, 1, 8.5);
         Board(p, 6, 5.5, 8.5);
       }},
      {"paste",
       [](QPainter& p) {
         Shape(p, Rect(2, 2, 12, 12.5, 1), QColor(170, 110, 50));
         Shape(p, Rect(4, 4, 8, 9), Qt::white, 0.6);
         Shape(p, Rect(5, 0.7, 6, 3, 0.8), QColor(190, 190, 200), 0.7);
         p.setPen(QPen(QColor(110, 110, 130), 0.7));
         for (double y : {6.5, 8.5, 10.5}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
       }},
      {"settings",
       [](QPainter& p) {
         // A gear of six broad teeth, with a wide hole, to stay clear at 16×15.
         QPainterPath gear;
         const QPointF c(8, 7.5);
         for (int i = 0; i < 6; ++i) {
           QTransform t;
           t.translate(c.x(), c.y());
           t.rotate(60.0 * i);
           gear.addPath(t.map(Rect(-1.7, -7.2, 3.4, 4)));
         }
         gear.addEllipse(c, 5.0, 5.0);
         gear.setFillRule(Qt::WindingFill);
         gear = gear.simplified();
         QPainterPath hole;
         hole.addEllipse(c, 2.3, 2.3);
         Shape(p, gear.subtracted(hole), QColor(160, 170, 190), 0.7);
       }},
      {"new_game",
       [](QPainter& p) {
         PieceWithSign(p, [](QPainter& q) {
           QPainterPath plus = Rect(11.2, 6.5, 2.6, 8).united(Rect(8.5, 9.2, 8, 2.6));
           Shape(q, plus, QColor(40, 170, 70), 0.7);
         });
       }},
      {"continue_game",
       [](QPainter& p) {
         PieceWithSign(p, [](QPainter& q) { Shape(q, Triangle(9.5, 6, 6, 8, true), Blue, 0.7); });
       }},
      {"resume_game",
       [](QPainter& p) {
         PieceWithSign(p, [](QPainter& q) {
           Shape(q, Triangle(7.5, 6.5, 4.5, 7.5, true), Blue, 0.7);
           Shape(q, Triangle(11, 6.5, 4.5, 7.5, true), Blue, 0.7);
         });
       }},
      {"replay",
       [](QPainter& p) {
         Shape(p, Rect(1.5, 1, 10, 13), Qt::white, 0.8);
         p.setPen(QPen(QColor(110, 110, 130), 0.6));
         for (double y : {3.5, 5.5, 7.5, 9.5}) p.drawLine(QPointF(3.5, y), QPointF(9.5, y));
         Shape(p, Triangle(8, 6, 7, 8.5, true), Green, 0.7);
       }},
      {"resign",
       [](QPainter& p) {
         p.fillRect(QRectF(3, 1, 1.4, 13.5), QColor(120, 80, 40));
         QPainterPath flag;
         flag.moveTo(4.4, 1.5);
         flag.cubicTo(7, 0.5, 10, 3, 14.5, 1.8);
         flag.lineTo(14.5, 8.5);
         flag.cubicTo(10, 9.8, 7, 7.2, 4.4, 8.3);
         flag.closeSubpath();
         Shape(p, flag, Qt::white, 0.8);
       }},
      {"take_back",
       [](QPainter& p) {
         QPainterPath arrow;
         arrow.moveTo(4.5, 5);
         arrow.cubicTo(9.5, 2.5, 15, 5, 13.5, 10.5);
         arrow.cubicTo(12.8, 12.5, 11, 13.5, 9, 13.8);
         QPainterPathStroker stroker;
         stroker.setWidth(2.6);
         stroker.setCapStyle(Qt::FlatCap);
         QPainterPath body = stroker.createStroke(arrow);
         body = body.united(Polygon({{0.8, 5.6}, {6.5, 0.8}, {7.2, 8.8}}));
         Shape(p, body.simplified(), QColor(200, 50, 40), 0.7);
       }},
      {"help", [](QPainter& p) { Letter(p, "?", QRectF(1.5, 1, 13, 13), Blue); }},
      {"about", [](QPainter& p) { Letter(p, "i", QRectF(1.5, 1, 13, 13), QColor(40, 140, 200)); }},
  };
}

// Replay toolbar, in its order.
std::vector<Icon> ReplayToolbar() {
  const QColor c = Blue;
  return {
      {"to_start",
       [c](QPainter& p) {
         Shape(p, Rect(1.5, 3, 2, 9), c, 0.6);
         Shape(p, Triangle(3.5, 3, 5.5, 9, false), c, 0.6);
         Shape(p, Triangle(9, 3, 5.5, 9, false), c, 0.6);
       }},
      {"run_back",
       [c](QPainter& p) {
         Shape(p, Triangle(1.5, 3, 6.5, 9, false), c, 0.6);
         Shape(p, Triangle(8, 3, 6.5, 9, false), c, 0.6);
       }},
      {"step_back", [c](QPainter& p) { Shape(p, Triangle(4.5, 2.5, 7, 10, false), c, 0.6); }},
      {"stop", [](QPainter& p) { Shape(p, Rect(3.5, 3, 9, 9, 0.8), QColor(210, 40, 40), 0.6); }},
      {"step_forward", [c](QPainter& p) { Shape(p, Triangle(4.5, 2.5, 7, 10, true), c, 0.6); }},
      {"run_forward",
       [c](QPainter& p) {
         Shape(p, Triangle(1.5, 3, 6.5, 9, true), c, 0.6);
         Shape(p, Triangle(8, 3, 6.5, 9, true), c, 0.6);
       }},
      {"to_end",
       [c](QPainter& p) {
         Shape(p, Triangle(1.5, 3, 5.5, 9, true), c, 0.6);
         Shape(p, Triangle(7, 3, 5.5, 9, true), c, 0.6);
         Shape(p, Rect(12.5, 3, 2, 9), c, 0.6);
       }},
  };
}

QImage DrawIcon(const Drawing& draw, int scale) {
  return Supersampled(16 * scale, 15 * scale, 8, [&](QImage& big, double ss) {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss * scale, ss * scale);
    draw(p);
  });
}

// The replay window's picture buttons, drawn as the classic raised push
// button: U normal, D pressed, F focused, X disabled.
struct PictureButton {
  const char* name;
  int width;
  Drawing glyph;  // black, in button units, about the middle of the button
};

std::vector<PictureButton> PictureButtons() {
  return {
      {"backr", 24,
       [](QPainter& p) {
         p.fillPath(Triangle(5, 7, 6.5, 9, false), Qt::black);
         p.fillPath(Triangle(11.5, 7, 6.5, 9, false), Qt::black);
       }},
      {"back", 24, [](QPainter& p) { p.fillPath(Triangle(8.5, 6.5, 6.5, 10, false), Qt::black); }},
      {"stop", 20, [](QPainter& p) { p.fillPath(Rect(6, 7.5, 8, 8), Qt::black); }},
      {"next", 24, [](QPainter& p) { p.fillPath(Triangle(9, 6.5, 6.5, 10, true), Qt::black); }},
      {"nextr", 24,
       [](QPainter& p) {
         p.fillPath(Triangle(5.5, 7, 6.5, 9, true), Qt::black);
         p.fillPath(Triangle(12, 7, 6.5, 9, true), Qt::black);
       }},
  };
}

void Bevel(QPainter& p, int w, int h, int scale, bool pressed) {
  const QColor white(255, 255, 255), light(223, 223, 223), dark(128, 128, 128), black(0, 0, 0);
  const int s = scale;
  auto hline = [&](int x, int y, int len, const QColor& c) {
    p.fillRect(x * s, y * s, len * s, s, c);
  };
  auto vline = [&](int x, int y, int len, const QColor& c) {
    p.fillRect(x * s, y * s, s, len * s, c);
  };
  if (pressed) {
    hline(0, 0, w, black), vline(0, 0, h, black);
    hline(1, 1, w - 2, dark), vline(1, 1, h - 2, dark);
    hline(0, h - 1, w, white), vline(w - 1, 0, h, white);
  } else {
    hline(0, 0, w - 1, white), vline(0, 0, h - 1, white);
    hline(1, 1, w - 3, light), vline(1, 1, h - 3, light);
    hline(1, h - 2, w - 2, dark), vline(w - 2, 1, h - 2, dark);
    hline(0, h - 1, w, black), vline(w - 1, 0, h, black);
  }
}

QImage DrawPictureButton(const PictureButton& b, char state, int scale) {
  const int w = b.width, h = 23;
  QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(192, 192, 192));
  {
    QPainter p(&image);
    Bevel(p, w, h, scale, state == 'd');
    if (state == 'f') {
      QPen dots(Qt::black, scale, Qt::DotLine);
      p.setPen(dots);
      p.drawRect(QRectF(3.5 * scale, 3.5 * scale, (w - 8) * scale, (h - 8) * scale));
    }
  }
  const QImage glyph = Supersampled(w * scale, h * scale, 8, [&](QImage& big, double ss) {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss * scale, ss * scale);
    b.glyph(p);
  });
  QPainter p(&image);
  const int shift = state == 'd' ? scale : 0;
  if (state == 'x') {
    // Disabled: the glyph engraved, white below right, grey above.
    QImage white = glyph, grey = glyph;
    {
      QPainter wp(&white);
      wp.setCompositionMode(QPainter::CompositionMode_SourceIn);
      wp.fillRect(white.rect(), Qt::white);
      QPainter gp(&grey);
      gp.setCompositionMode(QPainter::CompositionMode_SourceIn);
      gp.fillRect(grey.rect(), QColor(128, 128, 128));
    }
    p.drawImage(scale, scale, white);
    p.drawImage(0, 0, grey);
  } else {
    p.drawImage(shift, shift, glyph);
  }
  return image;
}

QString Suffix(int scale) {
  return scale == 1 ? QString() : QString("@%1x").arg(scale);
}

}  // namespace

bool MakeButtons(Output& out) {
  for (int scale : {1, 2}) {
    for (const Icon& icon : MainToolbar())
      if (!out.Save(DrawIcon(icon.draw, scale),
                    QString("toolbar/%1%2.png").arg(icon.name, Suffix(scale))))
        return false;
    for (const Icon& icon : ReplayToolbar())
      if (!out.Save(DrawIcon(icon.draw, scale),
                    QString("replay/%1%2.png").arg(icon.name, Suffix(scale))))
        return false;
    for (const PictureButton& b : PictureButtons())
      for (char state : {'u', 'd', 'f', 'x'})
        if (!out.Save(DrawPictureButton(b, state, scale), QString("replay_window/%1%2%3.png")
                                                              .arg(b.name)
                                                              .arg(QChar(state))
                                                              .arg(Suffix(scale))))
          return false;
  }
  return true;
}

QImage ButtonPreview() {
  QImage sheet(640, 200, QImage::Format_RGB32);
  sheet.fill(QColor(212, 208, 200));
  QPainter p(&sheet);
  int x = 4;
  for (const Icon& icon : MainToolbar()) p.drawImage(x, 4, DrawIcon(icon.draw, 1)), x += 20;
  x += 10;
  for (const Icon& icon : ReplayToolbar()) p.drawImage(x, 4, DrawIcon(icon.draw, 1)), x += 20;
  x = 4;
  for (const Icon& icon : MainToolbar()) p.drawImage(x, 26, DrawIcon(icon.draw, 2)), x += 36;
  x = 4;
  for (const Icon& icon : ReplayToolbar()) p.drawImage(x, 60, DrawIcon(icon.draw, 2)), x += 36;
  for (int row = 0; row < 4; ++row) {
    const char state = "udfx"[row];
    x = 300;
    for (const PictureButton& b : PictureButtons()) {
      p.drawImage(x, 60 + row * 26, DrawPictureButton(b, state, 1));
      x += b.width + 2;
    }
  }
  for (int row = 0; row < 2; ++row) {
    x = 4;
    for (const PictureButton& b : PictureButtons()) {
      p.drawImage(x, 100 + row * 48, DrawPictureButton(b, row == 0 ? 'u' : 'x', 2));
      x += b.width * 2 + 4;
    }
  }
  return sheet;
}

}  // namespace artwork
