#include "KitDemo.h"
#include "KitTestApp.h"
#include "NewCtrls.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace kit;

// Draws the demo and the message boxes and keeps the picture as an artefact
// of the test run.
TEST(KitDemo, Screenshot)
{
    ModernImage = new TModernImage(demo::ThemenBild());
    const QImage foto = demo::Bildschirmfoto();
    delete ModernImage;
    ModernImage = nullptr;

    ASSERT_FALSE(foto.isNull());
    EXPECT_GE(foto.width(), 760 + 515);
    QSet<QRgb> farben;
    for (int y = 0; y < foto.height(); y += 3)
        for (int x = 0; x < foto.width(); x += 3)
            farben.insert(foto.pixel(x, y));
    EXPECT_GT(farben.size(), 100); // drawn, not blank

    QString dir = qEnvironmentVariable("KIT_ARTIFACT_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(KIT_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString datei = QDir(dir).filePath(QStringLiteral("kitdemo.png"));
    ASSERT_TRUE(foto.save(datei)) << datei.toStdString();
}
