#pragma once

// Holds a view's "updating" flag while the view fills its controls, so that
// change handlers ignore the notifications that filling raises. The flag is
// cleared when the guard ends (a page's flag starts set and is cleared by the
// end of its first read).
class CUpdate
{
public:
    explicit CUpdate(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CUpdate() { m_flag = false; }
    CUpdate(const CUpdate&) = delete;
    CUpdate& operator=(const CUpdate&) = delete;

private:
    bool& m_flag;
};
