#pragma once

#include <utility>
#include <vector>

#include "base/ref.h"

// Which copy stands for which node or component after Node::Clone.
class CloneMap {
public:
    // The copy of the target, or null when the target lay outside what was cloned.
    Referable* CopyOf(const Referable* source) const;

    // A reference to something outside stays as it is.
    template <class T>
    void Redirect(Ref<T>& reference) const {
        if (Referable* copy = CopyOf(reference.Get()))
            reference = static_cast<T*>(copy);
    }

private:
    friend class Cloner;

    std::vector<std::pair<const Referable*, Referable*>> m_Copies;  // Sorted by source.
};
