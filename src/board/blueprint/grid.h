// A three-dimensional array of cells, and the one order in which cells are walked.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace Vaskel {

// Every cell of a box whose corner is (0, 0, 0): x outermost, then y, then z.
class CellRange {
 public:
  class Iterator {
   public:
    Iterator(Vec3Int cell, Vec3Int size) : _cell(cell), _size(size) {}

    Vec3Int operator*() const { return _cell; }
    Iterator& operator++() {
      if (++_cell.z < _size.z) return *this;
      _cell.z = 0;
      if (++_cell.y < _size.y) return *this;
      _cell.y = 0;
      ++_cell.x;
      return *this;
    }
    bool operator==(const Iterator& other) const { return _cell == other._cell; }

   private:
    Vec3Int _cell;
    Vec3Int _size;
  };

  // A box with a side of zero or less has no cells.
  explicit CellRange(Vec3Int size) : _size(size.x > 0 && size.y > 0 && size.z > 0 ? size : Vec3Int(0)) {}

  Iterator begin() const { return {Vec3Int(0), _size}; }
  Iterator end() const { return {Vec3Int(_size.x, 0, 0), _size}; }
  std::size_t Count() const { return static_cast<std::size_t>(_size.x) * _size.y * _size.z; }

 private:
  Vec3Int _size;
};

template <class T>
class Grid {
 public:
  Grid() = default;
  explicit Grid(Vec3Int size) : _size(size), _values(CellRange(size).Count()) {}

  Vec3Int Size() const { return _size; }
  bool Contains(Vec3Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < _size.x && cell.y < _size.y &&
           cell.z < _size.z;
  }
  // The cell must be one that the grid contains.
  decltype(auto) operator[](Vec3Int cell) { return _values[IndexOf(cell)]; }
  decltype(auto) operator[](Vec3Int cell) const { return _values[IndexOf(cell)]; }

  CellRange Cells() const { return CellRange(_size); }
  // The values, in the order of Cells().
  auto begin() { return _values.begin(); }
  auto end() { return _values.end(); }
  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }

  bool operator==(const Grid&) const = default;

 private:
  std::size_t IndexOf(Vec3Int cell) const {
    assert(Contains(cell));
    return (static_cast<std::size_t>(cell.x) * _size.y + cell.y) * _size.z + cell.z;
  }

  Vec3Int _size{0};
  std::vector<T> _values;
};

}  // namespace Vaskel
