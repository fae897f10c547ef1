/*
 * Tests the light planning without a device: mixing brightness and colour over the day, painting
 * that as a band with a time cursor, and scaling a project to a chosen lamp. dayProject() supplies
 * the two-point day from which the interpolated and scaled numbers follow. The band reads a
 * project through a pointer, and the variant dialog changes the project it is given in place once
 * it is confirmed.
 */
#include "lighting/planning/IlluminationColorPrint.h"
#include "lighting/planning/SelectLightVariant.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace {

// Two light sources; at 06:00 both dark at 3000 K, at 12:00 both full at 10000 K.
CLumenweaveProject dayProject()
{
    CLumenweaveProject p;
    p.lightSources = {{1000, 10}, {2000, 20}};
    p.mixes = {{360, {{0, 0}, 3000}}, {720, {{100, 100}, 10000}}};
    return p;
}

} // namespace

TEST(LightProject, MixesAreInterpolatedOverMidnight)
{
    const CLumenweaveProject p = dayProject();
    const CLWPLightMix noon = p.GetMixAtTime(720);
    EXPECT_EQ(noon.brightness, (std::vector<double>{100, 100}));
    // 09:00 is halfway between 360 and 720: brightness (0 + 100) / 2 and colour (3000 + 10000) / 2
    // = 6500 K.
    EXPECT_EQ(p.GetMixAtTime(540).brightness.at(0), 50);
    EXPECT_EQ(p.GetMixAtTime(540).kelvin, 6500);
    // From 12:00 back to 06:00 over midnight: 18 hours, a third of the way at 18:00.
    EXPECT_NEAR(p.GetMixAtTime(1080).brightness.at(1), 100 - 100.0 / 3, 1e-9);
    // Midnight counts as minute 1440 here: 720 of the 1080 minutes have passed, so a third of the
    // brightness is left.
    EXPECT_NEAR(p.GetMixAtTime(0).brightness.at(1), 100.0 / 3, 1e-9);
    EXPECT_TRUE(CLumenweaveProject{}.GetMixAtTime(100).brightness.empty());
}

TEST(ColourBand, IntensityWeightsTheSourcesAndMissingOnesAreDark)
{
    CIlluminationColorPrint band;
    band.lightSources() = {CLightSpectrum{}, CLightSpectrum{1.0, 1.5}};
    // Weights 0.5 and 1.5; the second source has no entry in the mix.
    EXPECT_DOUBLE_EQ(band.intensityOf(CLWPLightMix{{80}, 5000}), 0.5 * 0.8 / 2.0);
    // The call itself zeroes the factor of a source without an entry, so the list is changed by
    // asking for the intensity.
    EXPECT_EQ(band.lightSources().at(1).factor1, 0);
    // A weight sum of 0 gives 0 rather than a division by 0; an empty list ends the same way.
    band.lightSources() = {CLightSpectrum{1.0, 0.0}};
    EXPECT_EQ(band.intensityOf(CLWPLightMix{{80}, 5000}), 0) << "no weights, no light";
    band.lightSources().clear();
    EXPECT_EQ(band.intensityOf(CLWPLightMix{{80}, 5000}), 0);
    EXPECT_EQ(CIlluminationColorPrint::cursorText(1440), "00:00");
}

TEST(ColourBand, DrawsTheBandAndOneCursor)
{
    // The project is declared before the band that gets its address, so it outlives it.
    const CLumenweaveProject project = dayProject();
    CIlluminationColorPrint band;
    band.resize(800, 400);
    band.lightSources() = {CLightSpectrum{}, CLightSpectrum{}};
    band.setProject(&project);
    band.setCursorShown(true);
    // The cursor is first set to 300 and shown, then moved to 1000, so that a trace left at the
    // old place would be found.
    band.setCursorTime(300);
    band.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&band));
    band.setCursorTime(1000);
    band.DrawTimeCursor();
    const QImage picture = band.grab().toImage();
    const widgets::ChartGeometry geo = band.geometry();
    // At noon the band is full height in the colour of 10000 K.
    const QColor noon = picture.pixelColor(geo.pixelX(720), geo.pixelY(0.5));
    EXPECT_EQ(noon, KelvinToRgb(10000));
    // The cursor is at 1000 only: the old place shows the band again.
    EXPECT_EQ(picture.pixelColor(geo.pixelX(1000), geo.pixelY(0.05)), QColor(255, 0, 0));
    EXPECT_NE(picture.pixelColor(geo.pixelX(300), geo.pixelY(0.5)), QColor(255, 0, 0));

    CIlluminationColorPrint empty;
    empty.resize(800, 400);
    empty.setCursorShown(true);
    empty.setCursorTime(720);
    const QImage blank = empty.grab().toImage();
    const widgets::ChartGeometry g = empty.geometry();
    EXPECT_NE(blank.pixelColor(g.pixelX(720), g.pixelY(0.5)), QColor(255, 0, 0)) << "no project, no cursor";
}

TEST(LightVariant, MultipliesEverySourceByTheUnits)
{
    EXPECT_EQ(CSelectLightVariant::entriesOf(CSelectLightVariant::Lightbar).size(), 17);
    EXPECT_EQ(CSelectLightVariant::entriesOf(CSelectLightVariant::Lightbar).at(8), "Kelvra Lightbar 120");
    EXPECT_EQ(CSelectLightVariant::factorOf(CSelectLightVariant::Lightbar, 8), 11);
    EXPECT_EQ(CSelectLightVariant::factorOf(CSelectLightVariant::KV7, 1), 6);
    EXPECT_EQ(CSelectLightVariant::factorOf(CSelectLightVariant::NocturoStick, 1), 9);
    EXPECT_EQ(CSelectLightVariant::factorOf(CSelectLightVariant::Halvaro, 1), 3);
    EXPECT_EQ(CSelectLightVariant::factorOf(CSelectLightVariant::Moltrane, 12), 15);
    EXPECT_EQ(CSelectLightVariant::entriesOf(CSelectLightVariant::Verdelle).size(), 13);

    CLumenweaveProject project = dayProject();
    CSelectLightVariant dialog(CSelectLightVariant::KV7, &project);
    test::onNextModal<CSelectLightVariant>([](CSelectLightVariant* d) {
        test::saveScreenshot(d, QStringLiteral("light-variant"));
        QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_FALSE(ok->isEnabled()) << "nothing chosen yet";
        // Index 1 of this list has the factor 6, which makes 1000 lm into 6000 and 20 W into 120.
        d->variantList()->setCurrentIndex(1);
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    dialog.exec();
    EXPECT_EQ(project.lightSources.at(0).maxBrightnessLumen, 6000);
    EXPECT_EQ(project.lightSources.at(1).maxBrightnessWatt, 120);

    CSelectLightVariant cancelled(CSelectLightVariant::Lightbar, &project);
    test::onNextModal<CSelectLightVariant>([](CSelectLightVariant* d) {
        // Index 8 would multiply by 11; after reject() the 6000 must stand, not 66000.
        d->variantList()->setCurrentIndex(8);
        d->reject();
    });
    cancelled.exec();
    EXPECT_EQ(project.lightSources.at(0).maxBrightnessLumen, 6000);
}
