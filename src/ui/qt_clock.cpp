/*
 * Reads the system clock as a local day count with a fraction, and today's date in the system's
 * short format.
 */
#include "ui/qt_clock.h"

#include <QDateTime>
#include <QLocale>

namespace qv {

double QtClock::Now() const
{
    constexpr double MillisecondsPerDay = 24.0 * 3600.0 * 1000.0;
    const QDateTime now = QDateTime::currentDateTime();
    // The offset is in seconds: at UTC+9 it adds 32,400,000 ms, so midnight UTC ends in .375.
    return double(now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000) / MillisecondsPerDay;
}

std::string QtClock::TodayShortDate() const
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace qv
