#pragma once
// Hands out fresh ids to the graph objects made for a diagram (its document's counter).

namespace graph {

class ObjectIdSource {
 public:
  virtual int NextObjectId() = 0;

 protected:
  ~ObjectIdSource() = default;
};

}  // namespace graph
