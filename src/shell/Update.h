#pragma once

// Holds a view's "updating" flag while the view fills its controls, so that
// change handlers ignore the notifications that filling raises.
class CUpdate
{
public:
    explicit CUpdate(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~CUpdate() { m_flag = m_previous; }
    CUpdate(const CUpdate&) = delete;
    CUpdate& operator=(const CUpdate&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};
