/*
 * Builds a page from its dialog template and ends here the Enter, Escape and mouse presses its
 * controls leave unhandled.
 */
#include "pages/SettingsPage.h"

#include "platform/DialogBuilder.h"

SettingsPage::SettingsPage(QWidget* parent, PageHost& host, int templateId)
    : QWidget(parent), host_(host) {
    platform::BuildControls(this, res::Template(templateId));
}

void SettingsPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            // The base handler ignores the event, so Qt passes other keys on to the parent.
            QWidget::keyPressEvent(event);
    }
}

void SettingsPage::mousePressEvent(QMouseEvent* event) { event->accept(); }
