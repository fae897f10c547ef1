#pragma once

// The prompt that the running program installs: every question of the device
// model and the link becomes a real window over the main window. Messages are
// message boxes with German buttons, a choice is a list, and a text request is
// a line edit that hides what is typed when it is a secret, a file is
// the desktop's file dialog.

#include "platform/Prompt.h"

#include <QPointer>
#include <QWidget>

class CDialogPrompt final : public platform::IPrompt
{
public:
    explicit CDialogPrompt(QWidget* parent = nullptr) : m_parent(parent) {}

    // The window the questions appear over (the main window once it exists).
    void setParent(QWidget* parent) { m_parent = parent; }

    platform::Answer ask(const platform::Message& message) override;
    std::optional<int> choose(const platform::Choice& choice) override;
    std::optional<QString> enterText(const platform::TextRequest& request) override;
    std::optional<QString> chooseFile(const platform::FileRequest& request) override;

private:
    [[nodiscard]] QWidget* parentWindow() const;

    QPointer<QWidget> m_parent;
};
