/*
 * Saves and loads a pump group's parameter set as JSON and supplies the texts and wave-duration
 * limits that go with it. Loading is all or nothing: the fields are type-checked into a fresh
 * record, which replaces the current one only at the end. The text functions map stored numbers to
 * translated names and return an empty text for unknown ones. The duration limits are separate
 * helpers that loading does not apply.
 */
#include "editors/water/CurrentPumpGroupParaSet.h"

#include "platform/Language.h"

#include <algorithm>

#include "link/util/MyString.h"
#include "widgets/TimeValues.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Gives the free functions below the same translation context as the class.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CCurrentPumpGroupParaSet)
};

QString timeText(int minute)
{
    return platform::languageLocale().toString(widgets::timeFromMinuteOfDay(minute), QLocale::ShortFormat);
}

QString numbered(const QString& text, int n)
{
    devlink::CMyString s(text);
    s.SetTrailingNumber(n);
    return s;
}

// Reads an integer only if it fits T, so that 256 for an 8-bit field is refused instead of
// wrapping to 0. A missing key, a negative number or a fraction also fails, and `out` then stays
// as it was.
template <class T>
bool takeUnsigned(const nlohmann::json& e, const char* key, T& out)
{
    const auto it = e.find(key);
    if (it == e.end() || !it->is_number_integer() || it->template get<std::int64_t>() < 0 ||
        it->template get<std::uint64_t>() > std::numeric_limits<T>::max())
        return false;
    out = static_cast<T>(it->template get<std::uint64_t>());
    return true;
}

} // namespace

// With `store` set, writes the fields and returns true; otherwise reads them back and returns
// false on the first missing or unsuitable one, leaving the record untouched. The key names must
// match in both halves, and a new key made mandatory here would refuse elements saved without it.
bool CCurrentPumpGroupParaSet::SerializeJson(nlohmann::json& element, bool store)
{
    if (store) {
        element["Fileversion"] = Fileversion;
        element["Description"] = Description.toStdString();
        element["ImageIndex"] = ImageIndex;
        element["CanBeDeleted"] = CanBeDeleted;
        element["Word"] = Word;
        element["Start"] = Start;
        element["End"] = End;
        element["WaveForm"] = WaveForm;
        element["WavePattern"] = WavePattern;
        element["MinWaveDuration"] = MinWaveDuration;
        element["MaxWaveDuration"] = MaxWaveDuration;
        element["MinDuration"] = MinDuration;
        element["MaxDuration"] = MaxDuration;
        element["RandomReduction"] = RandomReduction;
        element["WaveIntensityInverse"] = WaveIntensityInverse;
        element["ActivationDetails"] = ActivationDetails;
        return true;
    }
    // Read into a copy, so that a half-read element never reaches the record.
    if (!element.is_object())
        return false;
    CCurrentPumpGroupParaSet r;
    // Accepts whole numbers as well as fractions, since a duration of 2 may be written without a
    // decimal point.
    const auto number = [&](const char* key, double& out) {
        const auto it = element.find(key);
        if (it == element.end() || !it->is_number())
            return false;
        out = it->get<double>();
        return std::isfinite(out);
    };
    const auto text = element.find("Description");
    const auto deletable = element.find("CanBeDeleted");
    const auto version = element.find("Fileversion");
    const auto image = element.find("ImageIndex");
    // The types are tested before any get<>(), which would throw on a mismatch instead of letting
    // the function return false.
    if (text == element.end() || !text->is_string() || deletable == element.end() ||
        !deletable->is_boolean() || version == element.end() || !version->is_number_integer() ||
        image == element.end() || !image->is_number_integer())
        return false;
    r.Description = QString::fromStdString(text->get<std::string>());
    r.CanBeDeleted = deletable->get<bool>();
    r.Fileversion = version->get<std::int32_t>();
    r.ImageIndex = image->get<std::int32_t>();
    if (!takeUnsigned(element, "Word", r.Word) || !takeUnsigned(element, "Start", r.Start) ||
        !takeUnsigned(element, "End", r.End) || !takeUnsigned(element, "WaveForm", r.WaveForm) ||
        !takeUnsigned(element, "WavePattern", r.WavePattern) ||
        !takeUnsigned(element, "MinDuration", r.MinDuration) ||
        !takeUnsigned(element, "MaxDuration", r.MaxDuration) ||
        !takeUnsigned(element, "RandomReduction", r.RandomReduction) ||
        !takeUnsigned(element, "WaveIntensityInverse", r.WaveIntensityInverse) ||
        !takeUnsigned(element, "ActivationDetails", r.ActivationDetails) ||
        !number("MinWaveDuration", r.MinWaveDuration) || !number("MaxWaveDuration", r.MaxWaveDuration))
        return false;
    *this = r;
    return true;
}

QString CCurrentPumpGroupParaSet::GetDescriptionText() const
{
    // With bit 6 of Word set, the text stays empty whatever the activation kind.
    if ((Word & 0x40) != 0)
        return {};
    switch (activationKind()) {
    case 0:
        return timeText(Start) + QStringLiteral(" - ") + timeText(End);
    case 1:
        // ActivationDetails counts from 0, the display from 1: 0 gives "Zeitschaltuhr 1".
        return numbered(Texts::tr("Zeitschaltuhr"), ActivationDetails + 1);
    case 2:
        return numbered(Texts::tr("Schaltkanal"), ActivationDetails + 1);
    case 3:
        return Texts::tr("Aktivitäten");
    default:
        return {};
    }
}

QString GetFlowModeText(int mode)
{
    switch (mode) {
    case 0:
        return Texts::tr("Keine Strömung");
    case 1:
        return Texts::tr("Permanent");
    case 2:
        return Texts::tr("Permanent gegenläufig");
    case 3:
        return Texts::tr("Sequenz 1");
    case 4:
        return Texts::tr("Sequenz 2");
    case 5:
        return Texts::tr("Brandung 1");
    case 6:
        return Texts::tr("Brandung 2");
    case 7:
        return Texts::tr("Zufall");
    case 8:
        return Texts::tr("Durchfluss-Sensor geregelt");
    default:
        return {};
    }
}

QString GetWaveShapeText(int waveForm)
{
    switch (waveForm) {
    case 0:
        return Texts::tr("Keine Wellen");
    case 1:
        return Texts::tr("Sinuswellen");
    case 2:
        return Texts::tr("Rechteckwellen");
    default:
        return {};
    }
}

QString GetWavePatternText(int pattern)
{
    switch (pattern) {
    case 0:
        return Texts::tr("Zufall");
    case 1:
        return Texts::tr("Anschwellend");
    case 2:
        return Texts::tr("Oszillierend");
    case 3:
        return Texts::tr("Gleichmäßig");
    default:
        return {};
    }
}

// Limits the shortest wave to 0.4 to 60 seconds.
double heldMinWave(double seconds)
{
    return std::clamp(seconds, 0.4, 60.0);
}

double heldMaxWave(double seconds, double shortest)
{
    // The shortest wave is limited first, so the result never falls below it: 5 s with a shortest
    // of 8 s gives 8, and 0.2 s with 0.1 s gives 0.4. Above 60 s it stays at 60, which the limited
    // shortest wave cannot exceed either.
    return std::min(std::max(seconds, heldMinWave(shortest)), 60.0);
}
