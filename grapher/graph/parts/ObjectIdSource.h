#pragma once
// Hands out fresh ids to the graph objects made for a diagram (its document's counter).

namespace graph {

class CObjectIdSource {
 public:
  virtual int NextObjectId() = 0;

 protected:
  ~CObjectIdSource() = default;
};

}  // namespace graph
