#pragma once

// The document of a connected Vantorix 3: its navigation tree.

#include "shell/PageTreeDoc.h"

class CVantorixDoc : public CPageTreeDoc
{
    Q_OBJECT
public:
    explicit CVantorixDoc(QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
