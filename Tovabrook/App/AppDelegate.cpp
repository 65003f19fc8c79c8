#include "AppDelegate.h"

#include <QDebug>

#include "App/SingleInstance.h"

AppDelegate::AppDelegate(SingleInstance* instance, QObject* parent)
    : QObject(parent), instance_(instance) {}

void AppDelegate::willFinishLaunching() {}

void AppDelegate::didFinishLaunching() {
  if (instance_)
    connect(instance_, &SingleInstance::reopenRequested, this, [] { qDebug("reopen requested"); });
}

void AppDelegate::willTerminate() {}
