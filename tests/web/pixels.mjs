// How far two pictures of the same page are apart: the share of pixels of one that match no
// pixel of the other within a pixel's reach (largest channel difference above a tolerance).
// Edges that two renderers place a pixel apart, or filter differently, do not count; a missing,
// moved or different element does.
import fs from "node:fs";
import { PNG } from "pngjs";

export const kChannelTolerance = 48;
const kReach = 1;

export function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

function unmatched(a, b) {
  let count = 0;
  const {width, height} = a;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      let matched = false;
      for (let dy = -kReach; dy <= kReach && !matched; ++dy) {
        const yy = y + dy;
        if (yy < 0 || yy >= height) continue;
        for (let dx = -kReach; dx <= kReach && !matched; ++dx) {
          const xx = x + dx;
          if (xx < 0 || xx >= width) continue;
          const j = (yy * width + xx) * 4;
          matched = Math.abs(a.data[i] - b.data[j]) <= kChannelTolerance &&
                    Math.abs(a.data[i + 1] - b.data[j + 1]) <= kChannelTolerance &&
                    Math.abs(a.data[i + 2] - b.data[j + 2]) <= kChannelTolerance;
        }
      }
      if (!matched) ++count;
    }
  }
  return count;
}

// Both ways, so that an element only one picture has counts whichever it is.
export function differingShare(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  return Math.max(unmatched(a, b), unmatched(b, a)) / (a.width * a.height);
}
