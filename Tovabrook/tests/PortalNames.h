#pragma once

#include <QDBusVariant>
#include <QString>
#include <QVariant>

// Where the desktop's settings portal answers, for the fakes that stand in for it.
inline const QString portal = "org.freedesktop.portal.Desktop";
inline const QString portalPath = "/org/freedesktop/portal/desktop";
inline const QString settingsInterface = "org.freedesktop.portal.Settings";

// A value in one variant, as the portal's change signal sends it; twice, as Read answers.
inline QVariant wrapped(const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); }
