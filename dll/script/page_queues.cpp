#include "dll/script/page_queues.h"

#include <utility>

namespace halden::script {

void PageQueues::Replace(PageQueue queue, std::wstring_view text) {
    std::wstring copy(text);
    std::lock_guard guard(lock_);
    Slot(queue).swap(copy);
}

void PageQueues::Append(PageQueue queue, std::wstring_view text) {
    std::lock_guard guard(lock_);
    Slot(queue).append(text);
}

std::wstring PageQueues::Copy(PageQueue queue) const {
    std::lock_guard guard(lock_);
    return queue == PageQueue::kFirst ? first_ : second_;
}

std::wstring PageQueues::Take(PageQueue queue) {
    std::lock_guard guard(lock_);
    return std::exchange(Slot(queue), std::wstring());
}

void PageQueues::Restore(PageQueue queue, std::wstring_view taken) {
    std::wstring joined(taken);
    std::lock_guard guard(lock_);
    joined.append(Slot(queue));
    Slot(queue).swap(joined);
}

}  // namespace halden::script
