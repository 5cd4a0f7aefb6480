#pragma once

#include "Control.h"

#include <QWidget>
#include <functional>
#include <map>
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
        auto it = elements_.find(i);
        return it == elements_.end() ? nullptr : it->second;
    }
    T* operator()(int i) const { return at(i); }
    bool exists(int i) const { return elements_.count(i) != 0; }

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

    const std::map<int, T*>& elements() const { return elements_; }

private:
    // The element calls the array's handlers itself; a handler set on the element afterwards is
    // taken instead.
    void wire(T* e, int i) { e->joinArray(this, i); }

    void store(int i, T* e)
    {
        elements_[i] = e;
        // The rows' indexes 0, 1, 2 ... are looked up by the thousand at every layout and total.
        if (i >= 0 && i < kTemplateIndex) {
            if (i >= static_cast<int>(dense_.size()))
                dense_.resize(static_cast<size_t>(i) + 1, nullptr);
            dense_[static_cast<size_t>(i)] = e;
        }
    }

    QWidget* parent_;
    std::map<int, T*> elements_;
    std::vector<T*> dense_;
};
