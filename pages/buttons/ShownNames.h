// The button model's fixed names (actions, keys, modifier prefixes) in the
// language of the installed translators.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "rules/ButtonModel.h"

// Translates an action name (context "Dialog") or a key name (context "Keys").
inline std::string ShownName(std::string_view english) {
    const std::string source(english);
    QString text = QCoreApplication::translate("Dialog", source.c_str());
    if (text == QLatin1String(source.c_str())) text = QCoreApplication::translate("Keys", source.c_str());
    return text.toStdString();
}

inline QString ShownText(std::string_view english) { return QString::fromStdString(ShownName(english)); }
