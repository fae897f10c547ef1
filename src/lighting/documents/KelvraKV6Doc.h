#pragma once

// The document of a connected Kelvra KV6 light: its navigation tree.

#include "shell/PageTreeDoc.h"

class CKelvraKV6Doc : public CPageTreeDoc
{
    Q_OBJECT
public:
    explicit CKelvraKV6Doc(QObject* parent = nullptr);

    [[nodiscard]] static std::span<const nav::Row> navigationRows();
};
