// Runs a started program between the browser's other work, so that the
// page stays responsive and Stop takes effect at once. Two paces:
//   fast    each slice runs instructions until about a frame's worth of
//           the host's time has passed;
//   paced   the TI-99/4A's own pace: by each animation frame the machine
//           has run as many of its 1/60 s frames as have passed on the
//           wall clock (as far as the host keeps up).
const SLICE_MS = 12;
const FRAMES_PER_MS = 60 / 1000;
const PACED_STEPS = 2000000;  // at most per tick: a frame takes about 20,000

export class RunLoop {
  constructor(session, { pace = 'fast', onSlice, onEnd }) {
    this.session = session;
    this.pace = pace;
    this.onSlice = onSlice;
    this.onEnd = onEnd;
    this.stopped = false;
    this.chunk = 20000;  // instructions per call, adjusted to the host's speed
  }

  start() {
    this.t0 = performance.now();
    this.frame0 = this.session.frame();
    this.schedule();
  }

  stop() {
    if (this.stopped) return;
    this.stopped = true;
    this.session.stop();
    this.onEnd({ state: 'idle', stoppedByUser: true });
  }

  schedule() {
    if (this.pace === 'paced' && typeof requestAnimationFrame === 'function') {
      requestAnimationFrame(() => this.tick());
    } else {
      setTimeout(() => this.tick(), 0);
    }
  }

  slice() {
    if (this.pace === 'paced') {
      const due = this.frame0 + Math.floor((performance.now() - this.t0) * FRAMES_PER_MS) + 1;
      return this.session.runToFrame(due, PACED_STEPS);
    }
    const begin = performance.now();
    let report;
    do {
      report = this.session.run(this.chunk);
    } while (report.state === 'running' && performance.now() - begin < SLICE_MS);
    if (performance.now() - begin < SLICE_MS / 2 && report.state === 'running') {
      this.chunk = Math.min(this.chunk * 2, 5000000);
    }
    return report;
  }

  tick() {
    if (this.stopped) return;
    const report = this.slice();
    this.onSlice(report);
    if (report.state === 'running') {
      this.schedule();
    } else {
      this.stopped = true;
      this.onEnd(report);
    }
  }
}
