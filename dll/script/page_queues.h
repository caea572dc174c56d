// The two text queues a page object holds for its panel. The page's script
// reaches them on the panel thread, MQL4 programs through their exports on
// their own threads, so every access takes the queue lock.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace halden::script {

enum class PageQueue { kFirst, kSecond };

class PageQueues {
  public:
    // An absent queue and an empty one read the same.
    void Replace(PageQueue queue, std::wstring_view text);
    void Append(PageQueue queue, std::wstring_view text);
    std::wstring Copy(PageQueue queue) const;
    // The content; the queue is empty afterwards.
    std::wstring Take(PageQueue queue);
    // Puts taken text back in front of what was queued since, for a reader
    // that could not deliver it.
    void Restore(PageQueue queue, std::wstring_view taken);

  private:
    std::wstring& Slot(PageQueue queue) { return queue == PageQueue::kFirst ? first_ : second_; }

    mutable std::mutex lock_;
    std::wstring first_;
    std::wstring second_;
};

}  // namespace halden::script
