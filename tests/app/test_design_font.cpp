// The windows' design face: "MS Sans Serif", which Liberation Sans stands in
// for. Asking for the stand-in by name draws exactly what Qt draws for the
// design's face once the stand-in is made its substitute.
#include "app/kit/controls.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage drawn(const QFont& font)
{
    QImage image(640, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Учащиеся на 4 и 5: «Далее» Отчет по предмету 0123,5 %"));
    return image;
}

TEST(DesignFont, DrawsAsTheDesignFaceWithItsStandIn)
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    for (const auto& [pixels, bold] :
         {std::pair {11, false}, {16, true}, {19, false}, {19, true}}) {
        SCOPED_TRACE(pixels);
        QFont design(QStringLiteral("MS Sans Serif"));
        design.setPixelSize(pixels);
        design.setBold(bold);
        const QFont font = app::designFont(pixels, bold);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(design).family());
        EXPECT_EQ(drawn(font), drawn(design));
    }
    QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
}

}  // namespace
