#pragma once

#include <QIcon>

// The application icon: a mouse outline with a wheel, drawn at any size on demand.
QIcon AppIcon();
