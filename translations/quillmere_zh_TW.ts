<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RunTimeError</name>
    <message>
        <source>Overflow</source>
        <translation>溢位</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>陣列索引超出範圍</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>找不到路徑</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>沒有設定物件變數或 With 區塊變數</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>圖片無效</translation>
    </message>
    <message>
        <source>Element not found</source>
        <translation>找不到元素</translation>
    </message>
    <message>
        <source>Key is not unique in collection</source>
        <translation>集合中的索引鍵不是唯一的</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist or cannot be read. Put the template collection there, or start Quillmere with the folder that holds it.</source>
        <translation>資料夾「%1」不存在或無法讀取。請將範本集放在這個資料夾，或以存放範本集的資料夾啟動 Quillmere。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found.</source>
        <translation>找不到檔案「%1」。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>檔案「%1」不是可以顯示的圖片。</translation>
    </message>
    <message>
        <source>The category page could not be loaded.</source>
        <translation>無法載入類別頁面。</translation>
    </message>
    <message>
        <source>The category page has no body.</source>
        <translation>類別頁面沒有內容 (body)。</translation>
    </message>
    <message>
        <source>The category page has no element with the id &quot;%1&quot;.</source>
        <translation>類別頁面沒有 id 為「%1」的元素。</translation>
    </message>
    <message>
        <source>Something went wrong inside Quillmere (%1). Please tell its developers.</source>
        <translation>Quillmere 內部發生錯誤 (%1)。請告知開發人員。</translation>
    </message>
    <message>
        <source>It concerns &quot;%1&quot;.</source>
        <translation>相關項目：「%1」。</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>執行階段錯誤 &apos;%1&apos;:</translation>
    </message>
</context>
</TS>
