#pragma once

#include <QLocale>

namespace test {

// The user's regional settings for the life of the object, as the system
// gives them (with group separators); the previous ones come back after.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    [[nodiscard]] static QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }
    [[nodiscard]] static QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale m_previous;
};

} // namespace test
