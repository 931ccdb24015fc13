// Base of the three pages hosted by the main window's tab area.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "pages/PageHost.h"
#include "res/DialogTemplates.h"

class SettingsPage : public QWidget {
public:
    SettingsPage(QWidget* parent, PageHost& host, int templateId);

    // Shows workingConfig in every control of the page.
    virtual void RefreshFromConfig() = 0;

protected:
    PageHost& host_;

    // Enter and Escape never leave a page: an unhandled Escape would reach the
    // main window and close it.
    void keyPressEvent(QKeyEvent* event) override;
    // A click on the page background is the page's own, never a window drag.
    void mousePressEvent(QMouseEvent* event) override;
};
