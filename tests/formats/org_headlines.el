;;; org_headlines.el --- how Org reads the headlines of Org files -*- lexical-binding: t -*-
;;
;; emacs --batch -Q -l org_headlines.el OUT FILE...
;;
;; Writes to OUT one line per headline of each FILE, tab-separated:
;;   FILE  LEVEL  FINDINGS  TAGS  TEXT
;; FINDINGS is "plain" when the title is one plain string and Org saw no TODO
;; keyword, priority or COMMENT mark; else what Org saw instead. TAGS are
;; joined with ":". TEXT is the title with its zero-width spaces removed (the
;; raw title when it is not plain). A "#+TITLE:" line is reported as level 0,
;; its value parsed as the exporter parses it.

(require 'org)
(require 'org-element)

(defun mwv-without-zero-width-spaces (text)
  (replace-regexp-in-string (string #x200b) "" text t t))

(defun mwv-findings (objects)
  "The names of what OBJECTS holds besides one plain string."
  (if (or (null objects)
          (and (= (length objects) 1) (stringp (car objects))))
      nil
    (mapcar (lambda (object)
              (if (stringp object) "string" (symbol-name (org-element-type object))))
            objects)))

(defun mwv-line (file level findings tags text)
  (format "%s\t%d\t%s\t%s\t%s\n" file level
          (if findings (mapconcat #'identity findings ",") "plain")
          (mapconcat #'identity tags ":")
          (mwv-without-zero-width-spaces text)))

(defun mwv-read (file)
  (with-temp-buffer
    (let ((coding-system-for-read 'utf-8-unix))
      (insert-file-contents file))
    (org-mode)
    (let ((tree (org-element-parse-buffer))
          (lines '()))
      (org-element-map tree 'keyword
        (lambda (keyword)
          (when (equal (org-element-property :key keyword) "TITLE")
            (let* ((value (org-element-property :value keyword))
                   (parsed (org-element-parse-secondary-string
                            value (org-element-restriction 'keyword))))
              (push (mwv-line file 0 (mwv-findings parsed) nil value) lines)))))
      (org-element-map tree 'headline
        (lambda (headline)
          (let* ((title (org-element-property :title headline))
                 (findings (append
                            (and (org-element-property :todo-keyword headline) '("todo-keyword"))
                            (and (org-element-property :priority headline) '("priority"))
                            (and (org-element-property :commentedp headline) '("comment"))
                            (mwv-findings title)))
                 (text (if findings
                           (org-element-property :raw-value headline)
                         (if title (substring-no-properties (car title)) ""))))
            (push (mwv-line file (org-element-property :level headline) findings
                            (org-element-property :tags headline) text)
                  lines))))
      (apply #'concat (nreverse lines)))))

(let ((out (pop command-line-args-left))
      (files command-line-args-left))
  (setq command-line-args-left nil)
  (let ((coding-system-for-write 'utf-8-unix))
    (with-temp-file out
      (dolist (file files)
        (insert (mwv-read file))))))
