#pragma once

#include "Control.h"

#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// A control array: elements by index, created at run time. Loading an index that exists returns
// the existing element. The template element (index 2300) gives new elements their kind, size,
// colours and Left; it is never shown. Handlers receive the element's index.
template <class T>
class ControlArray : public ArrayHandlers {
public:
    static constexpr int kTemplateIndex = 2300;

    explicit ControlArray(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

    // The element, or nullptr when it has not been created.
    T* at(int i) const
    {
        if (i >= 0 && i < static_cast<int>(dense_.size()))
            return dense_[static_cast<size_t>(i)];
        if (i >= 0 && i < kTemplateIndex)
            return nullptr;
        auto it = sparse_.find(i);
        return it == sparse_.end() ? nullptr : it->second;
    }
    T* operator()(int i) const { return at(i); }
    bool exists(int i) const { return at(i) != nullptr; }

    // Creates element i (hidden, with the template's look) or returns the existing one.
    T* load(int i, QWidget* parent = nullptr)
    {
        if (T* e = at(i))
            return e;
        T* e = new T(parent ? parent : parent_);
        e->hide();
        if (T* templ = at(kTemplateIndex))
            e->copyLookFrom(*templ);
        wire(e, i);
        store(i, e);
        return e;
    }

    // Creates the template element; it stays hidden.
    T* loadTemplate() { return load(kTemplateIndex); }

    // Adds a control made at design time as element i.
    T* adopt(int i, T* e)
    {
        wire(e, i);
        store(i, e);
        return e;
    }

    // Every element with its index, in the order of the indexes.
    std::vector<std::pair<int, T*>> elements() const
    {
        std::vector<std::pair<int, T*>> out;
        const auto far = sparse_.lower_bound(0);
        for (auto it = sparse_.begin(); it != far; ++it)
            out.emplace_back(*it);
        for (size_t i = 0; i < dense_.size(); ++i)
            if (dense_[i])
                out.emplace_back(static_cast<int>(i), dense_[i]);
        for (auto it = far; it != sparse_.end(); ++it)
            out.emplace_back(*it);
        return out;
    }

private:
    // The element calls the array's handlers itself; a handler set on the element afterwards is
    // taken instead.
    void wire(T* e, int i) { e->joinArray(this, i); }

    void store(int i, T* e)
    {
        // The rows' indexes 0, 1, 2 ... are looked up by the thousand at every layout and total, and
        // held by the thousand: they stand in a vector, the template and any other index in a map.
        if (i < 0 || i >= kTemplateIndex) {
            sparse_[i] = e;
            return;
        }
        if (i >= static_cast<int>(dense_.size()))
            dense_.resize(static_cast<size_t>(i) + 1, nullptr);
        dense_[static_cast<size_t>(i)] = e;
    }

    QWidget* parent_;
    std::vector<T*> dense_;
    std::map<int, T*> sparse_;
};
