// Objects, texts and lists: what every record of the game is made of.
//
// - Every record derives from Object and is held through std::shared_ptr:
//   shared_ptr's count is the reference count, and a record is freed when its
//   last reference goes. An empty pointer is the platform's "none".
// - A text is a std::string holding UTF-8. The game never changes a text in
//   place; it builds new ones. The empty string stands for an absent text.
// - TList is a doubly linked list of records. A walk takes an enumerator of
//   its own, so walks may nest over the same list, and a record appended
//   during a walk is still met by it. Nothing is removed while a walk runs.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

class Object {
 public:
  virtual ~Object() = default;
};

using ObjectRef = std::shared_ptr<Object>;

template <class T>
class TList : public Object {
 public:
  using Item = std::shared_ptr<T>;

  class Enumerator {
   public:
    bool HasNext() const { return next_ != list_->end(); }
    Item NextObject() { return *next_++; }

   private:
    friend class TList;
    explicit Enumerator(const std::list<Item>* list) : list_(list), next_(list->begin()) {}
    const std::list<Item>* list_;
    typename std::list<Item>::const_iterator next_;
  };

  void AddLast(Item item) { items_.push_back(std::move(item)); }
  Enumerator ObjectEnumerator() const { return Enumerator(&items_); }
  std::size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::list<Item> items_;
};

// A record type that keeps one type-wide list of all its instances. New()
// appends the new record to List, which the start-up creates before the first
// record is made; DestroyEach() empties it.
template <class T>
class Record : public Object {
 public:
  static inline std::shared_ptr<TList<T>> List;

  static std::shared_ptr<T> New() {
    auto record = std::make_shared<T>();
    List->AddLast(record);
    return record;
  }

  static void DestroyEach() { List->Clear(); }
};
