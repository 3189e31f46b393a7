#pragma once

#include <QAbstractButton>

#include <functional>
#include <vector>

// Controls of one kind and role, indexed from 0. One handler serves the whole
// array and receives the member's index.
template <typename Control>
class ControlArray {
public:
    void add(Control* member) { m_members.push_back(member); }
    Control* at(int index) const { return m_members.at(index); }
    int size() const { return static_cast<int>(m_members.size()); }

    // Click of a command button (see CommandButton).
    void onClick(const std::function<void(int)>& handler) const
    {
        for (int i = 0; i < size(); ++i)
            m_members[i]->onClick([handler, i] { handler(i); });
    }

    // Click of an option button: raised when it becomes the selected one,
    // whether by mouse, arrow keys or Space.
    void onSelect(const std::function<void(int)>& handler) const
    {
        for (int i = 0; i < size(); ++i)
            QObject::connect(m_members[i], &QAbstractButton::toggled, [handler, i](bool selected) {
                if (selected)
                    handler(i);
            });
    }

private:
    std::vector<Control*> m_members;
};
