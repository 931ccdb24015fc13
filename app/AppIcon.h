#pragma once

#include <QIcon>

// The application icon: a mouse outline with a wheel, drawn at the usual sizes.
QIcon AppIcon();
