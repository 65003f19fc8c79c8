#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>

// What assistive technology reads of the band under the Corvel map: one child for each shelf
// friend, the chip, the button to all past friends, the switch's segments, the caption and the
// strip preview's friends, each with its label and, where it has one, its press.
namespace UnderMapAccessible {

QAccessibleInterface* factory(const QString& key, QObject* object);

}  // namespace UnderMapAccessible
